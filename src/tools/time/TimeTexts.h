#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The written forms of time that is left. Instants are in reference seconds.
class TimeTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// "4:59" or "1:15:00".
    Q_INVOKABLE static QString clock(double until, double now);
    /// "11 d 13 h", "23 h 59 min" or "Passed".
    Q_INVOKABLE static QString left(double until, double now);
};
