#pragma once

#include "framework/LinkedTool.h"
#include "tools/focus/FocusTimerTool.h"

/// The focus engine's break reminders. A due break outranks everything else on the closed island.
class BreaksTool final : public LinkedTool<FocusTimerTool> {
public:
    explicit BreaksTool(FocusTimerTool& engine) : LinkedTool("breaks", "Breaks", "eye", "Focus", engine) {}

    std::optional<View> compactView() const override { return engine().breakCompact(); }
    int compactPriority() const override { return 20; }
    std::optional<IslandMood> mood() const override {
        return engine().dueBreak() ? std::optional(IslandMood::alert) : std::nullopt;
    }
    double islandHeight() const override { return 240; }
    View expandedView() const override { return View::of("Focus/BreaksView", &engine()); }
};
