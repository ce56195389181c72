#pragma once

#include "framework/LinkedTool.h"
#include "tools/time/TimeTool.h"

/// The working hours of the time engine's world clocks, side by side.
class PlannerTool final : public LinkedTool<TimeTool> {
public:
    explicit PlannerTool(TimeTool& engine)
        : LinkedTool("planner", "Meeting planner", "person.2", "Time", engine) {}

    double islandHeight() const override { return 230; }
    View expandedView() const override { return View::of("Time/PlannerSection", &engine()); }
};
