/*
 * Shows the countdowns as a tool of their own, handing the view the shared engine, which alone
 * holds and saves the list.
 */
#pragma once

#include "framework/LinkedTool.h"
#include "tools/time/TimeTool.h"

/// The time engine's dated countdowns.
class CountdownTool final : public LinkedTool<TimeTool> {
public:
    explicit CountdownTool(TimeTool& engine)
        : LinkedTool("countdown", "Countdown", "calendar", "Time", engine) {}

    double islandHeight() const override { return 230; }
    View expandedView() const override { return View::of("Time/CountdownSection", &engine()); }
};
