/*
 * Shows the deadlines of the same SchoolTool that serves ClassesTool; the view is handed the
 * engine itself and not this tool.
 */
#pragma once

#include "framework/LinkedTool.h"
#include "tools/school/SchoolTool.h"

/// Assignments and exams, by what is due first.
class DeadlinesTool : public LinkedTool<SchoolTool> {
public:
    explicit DeadlinesTool(SchoolTool& engine)
        : LinkedTool("deadlines", "Deadlines", "calendar.badge.clock", "Learning", engine) {}

    double islandHeight() const override { return 240; }
    View expandedView() const override { return View::of("School/DeadlinesSection", &engine()); }
};
