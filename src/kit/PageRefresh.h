#pragma once

#include "core/Clock.h"

/// Runs an action when a page appears, and then periodically for as long as it is shown. Each showing starts
/// and stops once; two may overlap while one fades into the other.
class PageRefresh {
public:
    PageRefresh(Clock& clock, Clock::Duration interval, Clock::Action action)
        : m_clock(clock), m_interval(interval), m_action(std::move(action)) {}

    void start() {
        m_action();
        if (++m_showings == 1)
            m_timer = m_clock.repeat(m_interval, m_action);
    }

    void stop() {
        if (--m_showings == 0)
            m_timer.reset();
    }

private:
    Clock& m_clock;
    const Clock::Duration m_interval;
    const Clock::Action m_action;
    int m_showings = 0;
    Clock::Timer m_timer;
};
