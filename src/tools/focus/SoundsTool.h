/*
 * Gives the focus engine an entry of its own, whose view is handed the engine itself rather than
 * this tool.
 */
#pragma once

#include "framework/LinkedTool.h"
#include "tools/focus/FocusTimerTool.h"

/// The focus engine's ambiences.
class SoundsTool final : public LinkedTool<FocusTimerTool> {
public:
    explicit SoundsTool(FocusTimerTool& engine)
        : LinkedTool("sounds", "Sounds", "waveform", "Focus", engine) {}

    double islandHeight() const override { return 230; }
    View expandedView() const override { return View::of("Focus/SoundsView", &engine()); }
};
