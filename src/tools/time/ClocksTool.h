/*
 * Shows the world clocks as a tool of their own, handing the view the shared engine, so no clock
 * is kept here.
 */
#pragma once

#include "framework/LinkedTool.h"
#include "tools/time/TimeTool.h"

/// The time engine's world clocks.
class ClocksTool final : public LinkedTool<TimeTool> {
public:
    explicit ClocksTool(TimeTool& engine) : LinkedTool("clocks", "World clocks", "globe", "Time", engine) {}

    double islandHeight() const override { return 230; }
    View expandedView() const override { return View::of("Time/ClocksSection", &engine()); }
};
