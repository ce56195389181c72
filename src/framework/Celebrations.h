#pragma once

#include "core/Clock.h"

#include <QObject>

class Haptics;

/// Lets any tool celebrate a small success with confetti and a happy face.
class Celebrations : public QObject {
    Q_OBJECT

public:
    Celebrations(Clock& clock, Haptics& haptics) : m_clock(clock), m_haptics(haptics) {}

    bool isCelebrating() const { return m_isCelebrating; }
    /// Counts the fires; each value has its own pattern of confetti.
    int burstID() const { return m_burstID; }

    /// Starts a celebration, or starts the running one afresh.
    void fire();

signals:
    void changed();

private:
    Clock& m_clock;
    Haptics& m_haptics;
    bool m_isCelebrating = false;
    int m_burstID = 0;
    Clock::Timer m_endTask;
};
