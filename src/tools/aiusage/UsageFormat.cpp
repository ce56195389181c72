/*
 * Reads numbers and time stamps from logs and web answers, and writes the short texts of the
 * meters. The readers give nullopt for what they cannot make out, so that a caller can leave out a
 * meter or a date; the writers round and choose units. No state is shared, and a text that depends
 * on the present time takes it as an argument. One percentage becomes both the fill and the text
 * of a limit's meter.
 */
#include "tools/aiusage/UsageFormat.h"

#include "core/Dates.h"
#include "core/JSONBits.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Whether the text has the pattern's characters, with any digit for each 0.
bool fits(std::string_view text, std::string_view pattern) {
    return std::ranges::equal(text, pattern, [](char c, char p) { return p == '0' ? isDigit(c) : c == p; });
}

// Does not check its input: callers have matched it with fits, which also keeps the number short
// enough for an int.
int whole(std::string_view digits) {
    int value = 0;
    for (const char digit : digits)
        value = value * 10 + (digit - '0');
    return value;
}

std::optional<int> offsetMinutes(std::string_view zone) {
    if (zone == "Z")
        return 0;
    if (!fits(zone, "+00:00") && !fits(zone, "-00:00"))
        return std::nullopt;
    // "-05:30" gives -(5 * 60 + 30) = -330.
    return (zone[0] == '-' ? -1 : 1) * (whole(zone.substr(1, 2)) * 60 + whole(zone.substr(4)));
}

/// Rounds exact halves to the even digit, which Qt's own formatting does not.
QString fixed(double value, int decimals) {
    // The largest double has 309 digits before the point, so sign, point and two decimals still
    // find room.
    char digits[400];
    const char* end = std::to_chars(digits, std::end(digits), value, std::chars_format::fixed, decimals).ptr;
    return QString::fromLatin1(digits, end - digits);
}

} // namespace

namespace UsageFormat {

// By hand, since every line of a log has one and QDateTime would take longer than the rest of the line.
std::optional<qint64> isoMilliseconds(std::string_view text) {
    constexpr std::string_view start = "0000-00-00T00:00:00";
    if (!fits(text.substr(0, start.size()), start))
        return std::nullopt;
    const auto field = [&](size_t at, size_t length = 2) { return whole(text.substr(at, length)); };

    std::string_view rest = text.substr(start.size());
    int milliseconds = 0;
    if (fits(rest.substr(0, 2), ".0")) {
        rest.remove_prefix(1);
        // ".1239" adds 100, 20 and 3; by then worth has reached 0, so further digits are consumed
        // without effect.
        for (int worth = 100; !rest.empty() && isDigit(rest[0]); worth /= 10, rest.remove_prefix(1))
            milliseconds += (rest[0] - '0') * worth;
    }

    const QDate day(field(0, 4), field(5), field(8));
    const QTime time(field(11), field(14), field(17), milliseconds);
    const auto offset = offsetMinutes(rest);
    if (!day.isValid() || !time.isValid() || !offset)
        return std::nullopt;
    // The offset is taken away to reach UTC: 1970-01-02T01:00:00+01:00 is 86,400,000 + 3,600,000 -
    // 3,600,000, the start of that day.
    return QDate(1970, 1, 1).daysTo(day) * 86'400'000 + time.msecsSinceStartOfDay() - *offset * 60'000;
}

std::optional<QDateTime> isoDate(const QString& text) {
    const auto milliseconds = isoMilliseconds(text.toStdString());
    return milliseconds ? std::optional(QDateTime::fromMSecsSinceEpoch(*milliseconds)) : std::nullopt;
}

std::optional<double> figure(const QJsonValue& value) {
    const auto number = JSONBits::number(value);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<QDateTime> resetDate(const QJsonValue& sinceEpoch, const QJsonValue& sinceStart,
                                   const QDateTime& start) {
    if (const auto seconds = figure(sinceEpoch))
        return Dates::adding(QDateTime::fromSecsSinceEpoch(0, Qt::UTC), *seconds);
    if (const auto seconds = figure(sinceStart))
        return Dates::adding(start, *seconds);
    return std::nullopt;
}

// Both 1,500 and 2,500 read "2K", since fixed rounds halves to the even digit.
QString tokens(qint64 count) {
    if (count < 1'000)
        return QString::number(count);
    if (count < 1'000'000)
        return fixed(double(count) / 1e3, 0) + 'K';
    if (count < 1'000'000'000)
        return fixed(double(count) / 1e6, 1) + 'M';
    return fixed(double(count) / 1e9, 1) + 'B';
}

QString percent(double percent) {
    return fixed(percent, 0) + '%';
}

QString dollars(double dollars) {
    return '$' + fixed(dollars, 2);
}

QString reset(const std::optional<QDateTime>& date, const QDateTime& now) {
    if (!date)
        return {};
    if (*date <= now)
        return "Resetting now";
    // Part minutes are dropped, so 245.9 minutes read as 4h 5m. With less than one left, qMax
    // shows 1m and not 0m.
    const qint64 minutes = now.msecsTo(*date) / 60'000;
    if (minutes < 60)
        return QString("Resets in %1m").arg(qMax(minutes, 1));
    if (minutes < 24 * 60)
        return QString("Resets in %1h %2m").arg(minutes / 60).arg(minutes % 60);
    return "Resets " + Dates::format(*date, "EEE h:mm a");
}

QString capitalised(const QString& text) {
    QString result = text.toLower();
    // Digits count as part of a word: "max5x plan" becomes "Max5x Plan".
    for (qsizetype i = 0; i < result.size(); ++i)
        if (i == 0 || !result[i - 1].isLetterOrNumber())
            result[i] = result[i].toUpper();
    return result;
}

UsageMeter limit(const QString& label, double percentUsed, const QString& detail,
                 const std::optional<QDateTime>& resetDate) {
    return {label, percentUsed, percent(percentUsed), detail, true, resetDate};
}

} // namespace UsageFormat
