#pragma once

#include "core/Clock.h"

/// A clock that moves only by hand. It starts on Tuesday, 10 March 2026, at 09:00 UTC.
class FakeClock final : public Clock {
public:
    /// Lets time pass, running every action that falls due at its own moment.
    void advance(Duration duration);
    /// Moves the wall clock alone, as sleep or a correction does; no action runs.
    void set(const QDateTime& now) { m_wall = now.toMSecsSinceEpoch(); }
    qsizetype pendingCount() const;

private:
    struct Entry {
        qint64 due;
        Duration interval;
        bool repeats;
        Action action;
        bool isLive = true;
    };
    struct Handle;

    qint64 epochMilliseconds() const override { return m_wall; }
    Timer schedule(Duration interval, bool repeats, Action action) override;
    void moveTo(qint64 elapsed);

    qint64 m_wall = 1'773'133'200'000;
    qint64 m_elapsed = 0;
    std::vector<std::shared_ptr<Entry>> m_entries;
};
