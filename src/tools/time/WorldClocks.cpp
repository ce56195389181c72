#include "tools/time/WorldClocks.h"

#include "core/Dates.h"

#include <QFileInfo>

#include <cmath>

namespace {

constexpr auto zoneFolder = "/usr/share/zoneinfo/";
constexpr qsizetype mostPlannerPlaces = 4;
constexpr int firstWorkingHour = 9;
constexpr int lastWorkingHour = 17;

QDateTime seenIn(const std::optional<QTimeZone>& zone, const QDateTime& date) {
    return zone ? date.toTimeZone(*zone) : date.toLocalTime();
}

QVariantMap plannerRow(const QString& name, const std::optional<QTimeZone>& zone, const QDateTime& now) {
    const QDateTime midnight = now.date().startOfDay();
    QVariantList hours;
    for (int column = 0; column < 24; ++column) {
        const int hour = seenIn(zone, midnight.addSecs(column * 3600)).time().hour();
        hours << QVariantMap{{"hour", hour},
                             {"isWorking", hour >= firstWorkingHour && hour <= lastWorkingHour},
                             {"isNow", column == now.time().hour()}};
    }
    return {{"name", name}, {"hours", hours}};
}

} // namespace

std::optional<QTimeZone> WorldClocks::zone(const QString& identifier) {
    // Qt takes the identifier for a path below the zone database, and an empty one for the local zone.
    if (identifier.isEmpty() || identifier.contains(".."))
        return std::nullopt;
    // It also reads any bare word as a POSIX rule, and its list lacks the older names, such as "Japan".
    const QByteArray name = identifier.toUtf8();
    if (!QFileInfo(zoneFolder + identifier).isFile() && !QTimeZone::isTimeZoneIdAvailable(name))
        return std::nullopt;
    const QTimeZone zone(name);
    return zone.isValid() ? std::optional(zone) : std::nullopt;
}

QStringList WorldClocks::databaseIdentifiers() {
    // Qt adds offsets of its own, such as "UTC+01:00", which the database and other programs do not know.
    QStringList identifiers;
    for (const QByteArray& identifier : QTimeZone::availableTimeZoneIds())
        if (QFileInfo(zoneFolder + QString::fromUtf8(identifier)).isFile())
            identifiers << QString::fromUtf8(identifier);
    return identifiers;
}

QString WorldClocks::placeName(const QString& identifier) {
    const QStringList pieces = identifier.split(u'/', Qt::SkipEmptyParts);
    return QString(pieces.isEmpty() ? identifier : pieces.last()).replace(u'_', u' ');
}

QString WorldClocks::timeText(const QString& identifier, double now) {
    return seenIn(zone(identifier), Dates::fromReferenceSeconds(now)).time().toString("HH:mm");
}

QString WorldClocks::offsetText(const QString& identifier, double now) {
    const QDateTime here = Dates::fromReferenceSeconds(now).toLocalTime();
    const QDateTime there = seenIn(zone(identifier), here);
    const int ahead = there.offsetFromUtc() - here.offsetFromUtc();
    if (ahead == 0)
        return "Same time";

    // A quarter of an hour is a tie, which goes to the even tenth.
    const double hours = std::nearbyint(std::abs(ahead) / 360.0) / 10;
    QString text = (ahead > 0 ? "+" : "−") + QString::number(hours, 'f', ahead % 3600 == 0 ? 0 : 1) + " h";
    if (there.date().day() != here.date().day())
        text += ahead > 0 ? " · tomorrow" : " · yesterday";
    return text;
}

QVariantList WorldClocks::plannerRows(const QStringList& identifiers, double now) {
    const QDateTime here = Dates::fromReferenceSeconds(now).toLocalTime();
    QVariantList rows{plannerRow("You", std::nullopt, here)};
    for (const QString& identifier : identifiers.mid(0, mostPlannerPlaces))
        if (const auto known = zone(identifier))
            rows << plannerRow(placeName(identifier), known, here);
    return rows;
}
