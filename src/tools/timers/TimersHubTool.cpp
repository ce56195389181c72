/*
 * Joins three engines into one tab: a change in any of them is sent on as the tab's own, and view,
 * priority and mood are worked out afresh from their state when asked for.
 */
#include "tools/timers/TimersHubTool.h"

TimersHubTool::TimersHubTool(FocusTimerTool& focus, TimeTool& time, WaterTracker& water)
    : IslandTool("timers", "Timers", "timer", "Focus"), m_focus(&focus), m_time(&time), m_water(&water) {
    connect(m_focus, &IslandTool::changed, this, &IslandTool::changed);
    connect(m_time, &IslandTool::changed, this, &IslandTool::changed);
    connect(m_water, &WaterTracker::changed, this, &IslandTool::changed);
}

// The first match wins, so the checks must stay in falling order of priority. A finished timer's
// notice, at 15, thus hides a pomodoro at 10.
TimersHubTool::Compact TimersHubTool::compact() const {
    if (m_time->finishedLabel())
        return {m_time->compactView(), 15};
    if (auto view = m_focus->pomodoroCompact())
        return {std::move(view), 10};
    if (m_time->hasRunningTimer())
        return {m_time->compactView(), 9};
    if (m_water->isDue())
        return {View{"Timers/WaterCompactView"}, 8};
    if (m_time->stopwatchRunning())
        return {View::of("Timers/StopwatchCompactView", m_time), 7};
    return {};
}

// The order differs from `compact`: a celebration outranks a finished timer here.
std::optional<IslandMood> TimersHubTool::mood() const {
    if (m_focus->celebrating())
        return IslandMood::celebrating;
    if (m_time->finishedLabel())
        return IslandMood::alert;
    if (m_focus->isRunning() || m_time->hasRunningTimer())
        return IslandMood::focused;
    return std::nullopt;
}
