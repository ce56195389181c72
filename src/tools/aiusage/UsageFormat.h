#pragma once

#include "tools/aiusage/ProviderUsage.h"

#include <QJsonValue>

#include <optional>
#include <string_view>

/// The texts of the meters, and the figures and times that they are read from. Usable from any thread.
namespace UsageFormat {

/// A time stamp with a zone, such as 2025-06-01T12:30:45.123Z, in milliseconds since 1970.
std::optional<qint64> isoMilliseconds(std::string_view text);
std::optional<QDateTime> isoDate(const QString& text);
/// As `JSONBits::number`, without infinities and what is not a number.
std::optional<double> figure(const QJsonValue& value);
/// From seconds since 1970 if those are a figure, else from seconds after `start`.
std::optional<QDateTime> resetDate(const QJsonValue& sinceEpoch, const QJsonValue& sinceStart,
                                   const QDateTime& start);

/// "999", "250K", "12.3M", "2.0B".
QString tokens(qint64 count);
QString percent(double percent);
QString dollars(double dollars);
/// "Resets in 4h 5m", or from a day on "Resets Mon 9:05 AM"; empty without a date.
QString reset(const std::optional<QDateTime>& date, const QDateTime& now);
/// With a capital at the start of each word, and nowhere else.
QString capitalised(const QString& text);

/// The usual meter of a limit, whose figure is its percent.
UsageMeter limit(const QString& label, double percentUsed, const QString& detail,
                 const std::optional<QDateTime>& resetDate = {});

} // namespace UsageFormat
