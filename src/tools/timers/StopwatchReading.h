#pragma once

#include "tools/timers/TimeReading.h"

/// The stopwatch and its laps as the card and the closed island write them.
class StopwatchReading : public TimeReading {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double elapsed READ elapsed NOTIFY changed)
    Q_PROPERTY(QString timeText READ timeText NOTIFY changed)
    Q_PROPERTY(QString compactText READ compactText NOTIFY changed)
    Q_PROPERTY(int lapCount READ lapCount NOTIFY changed)
    Q_PROPERTY(QList<double> lapShares READ lapShares NOTIFY changed)
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(QString lastLapText READ lastLapText NOTIFY changed)

public:
    /// Cut to tenths, as "62:05.0".
    static QString text(double seconds);

    double elapsed() const { return tool() ? tool()->stopwatchElapsed(now()) : 0; }
    QString timeText() const { return text(elapsed()); }
    QString compactText() const;

    int lapCount() const { return int(laps().size()); }
    /// Where each mark lies in the elapsed time, from 0 to 1.
    QList<double> lapShares() const;
    QString countText() const;
    /// The fastest lap, or a hint while there is none.
    QString summary() const;
    QString lastLapText() const;

private:
    QList<double> laps() const { return tool() ? tool()->laps() : QList<double>(); }
    /// Newest first.
    QList<double> lapLengths() const;
};
