#pragma once

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

/// The stored and the written forms of dates. Where a zone is left out, the local one applies.
namespace Dates {

/// Stored dates and animation clocks count seconds from 1 January 2001, 00:00 UTC.
constexpr qint64 referenceEpochMs = 978'307'200'000;
double toReferenceSeconds(const QDateTime& date);
/// Values beyond any calendar are held to some 30,000 years either way.
QDateTime fromReferenceSeconds(double seconds);

double secondsBetween(const QDateTime& from, const QDateTime& to);
QDateTime adding(const QDateTime& date, double seconds);

/// The local day as "yyyy-MM-dd".
QString dayKey(const QDateTime& date);
QString dayKey(QDate day);

/// By a Unicode date pattern such as "EEE h:mm a", with the names of the user's locale.
QString format(const QDateTime& date, const QString& pattern, const QTimeZone& zone = {},
               const QLocale& locale = {});
/// The locale's own pattern for the fields of a skeleton such as "MMMd" or "jm".
QString patternFor(const QString& skeleton, const QLocale& locale = {});
/// By the locale's own pattern for the fields of a skeleton.
QString formatFields(const QDateTime& date, const QString& skeleton, const QTimeZone& zone = {});
/// Hour and minute as the locale writes them.
QString shortTime(const QDateTime& date, const QTimeZone& zone = {});

/// Apart from "now", brief units always come with a number, as in "5 min. ago" and "1 day ago".
enum class Units { wide, brief };

/// A phrase in the largest unit that fits: "now", "in 2 hours", "tomorrow", "last week".
QString relative(const QDateTime& date, const QDateTime& now, Units units = Units::wide);
/// The distance in its two largest units: "12 sec", "2 min, 5 sec", "1 hr, 3 min".
QString elapsed(const QDateTime& date, const QDateTime& now);

} // namespace Dates
