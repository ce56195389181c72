/*
 * Gives the timetable a page and a closed label of its own while holding no data: both come from
 * the SchoolTool engine, which DeadlinesTool uses as well.
 */
#pragma once

#include "framework/LinkedTool.h"
#include "tools/school/SchoolTool.h"

/// The weekly timetable, with the next class on the closed island.
class ClassesTool : public LinkedTool<SchoolTool> {
public:
    explicit ClassesTool(SchoolTool& engine)
        : LinkedTool("classes", "Classes", "graduationcap", "Learning", engine) {}

    std::optional<View> compactView() const override { return engine().compactView(); }
    int compactPriority() const override { return 5; }
    double islandHeight() const override { return 240; }
    View expandedView() const override { return View::of("School/ClassesSection", &engine()); }
};
