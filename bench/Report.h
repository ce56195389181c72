#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

/// Measuring, and the rows of the table that scripts/bench prints. A benchmark is written as a test, to share
/// the tests' fakes, but a missed budget is only reported.
namespace Report {

inline void row(const char* what, double figure, const char* bound, double budget, const char* unit,
                bool met) {
    std::printf("| %s | %.2f %s | %s %g %s | %s |\n", what, figure, unit, bound, budget, unit,
                met ? "met" : "MISSED");
}

inline void atMost(const char* what, double figure, double budget, const char* unit) {
    row(what, figure, "at most", budget, unit, figure <= budget);
}

inline void atLeast(const char* what, double figure, double budget, const char* unit) {
    row(what, figure, "at least", budget, unit, figure >= budget);
}

/// The median of several runs.
template <class Work>
double milliseconds(int runs, Work work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

/// The longest time that the event loop has not turned since this was made.
class StallWatch {
public:
    StallWatch() {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.callOnTimeout([this] { m_longest = std::max(m_longest, m_gap.restart()); });
        m_timer.start(1);
        m_gap.start();
    }

    double longestMilliseconds() const { return double(std::max(m_longest, m_gap.elapsed())); }

private:
    QTimer m_timer;
    QElapsedTimer m_gap;
    qint64 m_longest = 0;
};

} // namespace Report
