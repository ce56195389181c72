#pragma once

#include "core/Clock.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class Celebrations;
class Preferences;

/// Counts today's glasses of water and, by day, says when the next one is due.
class WaterTracker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It comes from the catalogue")
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    Q_PROPERTY(double level READ level NOTIFY changed)
    Q_PROPERTY(bool remindersOn READ remindersOn WRITE setRemindersOn NOTIFY changed)

public:
    WaterTracker(Clock& clock, Preferences& preferences, Celebrations& celebrations);

    qint64 glasses() const { return m_glasses; }
    /// "3 of 8".
    QString countText() const;
    /// The share of the goal that is met, from 0 to 1.
    double level() const;
    bool isDue() const { return m_isDue; }

    bool remindersOn() const { return m_remindersOn; }
    /// Starts the wait for the next reminder afresh.
    void setRemindersOn(bool isOn);

    Q_INVOKABLE void logGlass();
    Q_INVOKABLE void removeGlass();

signals:
    void changed();

private:
    void check();
    /// Whether a new day has begun.
    bool rollDay();
    void save();

    Clock& m_clock;
    Preferences& m_preferences;
    Celebrations& m_celebrations;

    QString m_day;
    qint64 m_glasses = 0;
    bool m_remindersOn;
    bool m_isDue = false;
    QDateTime m_lastGlass;
    Clock::Timer m_timer;
};
