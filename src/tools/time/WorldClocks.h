#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimeZone>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// What the clocks and the planner show for time-zone identifiers. An unknown one stands for the local zone.
/// Instants are in reference seconds.
class WorldClocks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static std::optional<QTimeZone> zone(const QString& identifier);
    /// The identifiers of the time-zone database that Qt lists, in its order.
    static QStringList databaseIdentifiers();

    /// "New York" for "America/New_York".
    Q_INVOKABLE static QString placeName(const QString& identifier);
    Q_INVOKABLE static QString timeText(const QString& identifier, double now);
    /// "Same time", "+5.5 h" or "−5 h · yesterday".
    Q_INVOKABLE static QString offsetText(const QString& identifier, double now);

    /// The user, then the known ones of the first four places: each with its `name` and with `hours`, one for
    /// each hour of the user's day, which have `hour`, `isWorking` and `isNow`.
    Q_INVOKABLE static QVariantList plannerRows(const QStringList& identifiers, double now);
};
