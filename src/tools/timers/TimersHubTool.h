/*
 * Presents three engines, created elsewhere, as a single tab. The view and its priority come from
 * the same private calculation, run again at each call, so both follow the engines' current state
 * without a cache to refresh.
 */
#pragma once

#include "tools/focus/FocusTimerTool.h"
#include "tools/time/TimeTool.h"
#include "tools/timers/WaterTracker.h"

/// The Timers tab: one page, one closed-island view and one mood for the focus, time and water engines.
class TimersHubTool : public IslandTool {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tools come from the catalogue")
    Q_PROPERTY(FocusTimerTool* focus MEMBER m_focus CONSTANT)
    Q_PROPERTY(TimeTool* time MEMBER m_time CONSTANT)
    Q_PROPERTY(WaterTracker* water MEMBER m_water CONSTANT)

public:
    // The engines are kept by address and not owned, so they must outlive the tab.
    TimersHubTool(FocusTimerTool& focus, TimeTool& time, WaterTracker& water);

    FocusTimerTool& focus() const { return *m_focus; }
    TimeTool& time() const { return *m_time; }
    WaterTracker& water() const { return *m_water; }

    std::optional<View> compactView() const override { return compact().view; }
    int compactPriority() const override { return compact().priority; }
    std::optional<IslandMood> mood() const override;
    double islandHeight() const override { return 350; }
    View expandedView() const override { return View::of("Timers/TimersHubView", this); }

private:
    // Pairs the two so that one branch decides both; no view goes with priority 0.
    struct Compact {
        std::optional<View> view;
        int priority = 0;
    };

    Compact compact() const;

    // Fixed at construction, as the CONSTANT properties above require.
    FocusTimerTool* const m_focus;
    TimeTool* const m_time;
    WaterTracker* const m_water;
};
