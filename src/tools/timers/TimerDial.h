#pragma once

#include "tools/timers/TimeReading.h"

#include <QPointF>

/// The state of the timer dial: the minutes being set or, while there is one, the active timer.
class TimerDial : public TimeReading {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int minutes READ minutes WRITE setMinutes NOTIFY changed)
    Q_PROPERTY(bool isSetting READ isSetting NOTIFY changed)
    Q_PROPERTY(double fraction READ fraction NOTIFY changed)
    Q_PROPERTY(QString timeText READ timeText NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY changed)

public:
    int minutes() const { return m_minutes; }
    /// Held to 1 to 60, and ignored while a timer is active.
    void setMinutes(int minutes);
    /// Sets the minutes from a place on the dial, given from its centre.
    Q_INVOKABLE void turnTo(double x, double y);

    bool isSetting() const { return !active(); }
    bool isRunning() const { return active() && active()->isRunning(); }
    /// How much of the ring is drawn; never quite nothing.
    double fraction() const;
    QString timeText() const;
    QString caption() const;
    QString description() const;
    /// Empty with fewer than two timers that have not ended.
    QString countText() const;

    Q_INVOKABLE void start();
    Q_INVOKABLE void toggle();
    Q_INVOKABLE void cancel();

private:
    /// The first running timer, else the first paused one.
    const TimeTool::CountdownTimer* active() const;

    int m_minutes = 10;
};
