/*
 * Converts dates to and from reference seconds and writes them as text, with Qt for calendar and
 * zone arithmetic and ICU for the wording. `shortTime` goes through `formatFields`, which has
 * `patternFor` turn a skeleton into a pattern and `format` apply it. `relative` picks one unit and
 * leaves the phrase to ICU, while `elapsed` divides the distance into units itself. The caches of
 * formatters and patterns belong to one thread each, so they need no lock.
 */
#include "core/Dates.h"

#include "core/Icu.h"
#include "core/Numbers.h"

#include <QHash>

#include <unicode/dtptngen.h>
#include <unicode/measfmt.h>
#include <unicode/measure.h>
#include <unicode/reldatefmt.h>
#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>

namespace {

// All in seconds.
constexpr qint64 minute = 60, hour = 60 * minute, day = 24 * hour;

qint64 boundedMilliseconds(double seconds) {
    // In milliseconds. The bound is far enough below the range of qint64 that adding the reference
    // epoch to the result cannot overflow.
    constexpr qint64 limit = 1'000'000'000'000'000;
    return std::clamp(Numbers::rounded(seconds * 1000), -limit, limit);
}

// The amount is negative for the past. Divisions cut towards zero, so 119 seconds ahead are 1
// minute and 119 seconds ago are -1.
std::pair<qint64, URelativeDateTimeUnit> largestUnit(const QDateTime& date, const QDateTime& now) {
    const qint64 seconds = now.secsTo(date);
    if (std::abs(seconds) < minute)
        return {seconds, UDAT_REL_UNIT_SECOND};
    if (std::abs(seconds) < hour)
        return {seconds / minute, UDAT_REL_UNIT_MINUTE};
    if (std::abs(seconds) < day)
        return {seconds / hour, UDAT_REL_UNIT_HOUR};

    // From here on the calendar counts, so that "tomorrow" is never said of the day after it.
    const QDate from = now.toLocalTime().date(), to = date.toLocalTime().date();
    const qint64 days = from.daysTo(to);
    if (std::abs(days) < 7)
        return {days, UDAT_REL_UNIT_DAY};
    // Counts the month borders crossed, then takes one back if the last month is not complete.
    // From 20 January to 10 March that is 2 at first, but 20 March lies beyond 10 March, so 1
    // remains. For the past the comparison and the correction are mirrored.
    int months = (to.year() - from.year()) * 12 + to.month() - from.month();
    if (days > 0 ? from.addMonths(months) > to : from.addMonths(months) < to)
        months -= days > 0 ? 1 : -1;
    // At least 7 days but no whole month: 20 days are 2 weeks.
    if (months == 0)
        return {days / 7, UDAT_REL_UNIT_WEEK};
    if (std::abs(months) < 12)
        return {months, UDAT_REL_UNIT_MONTH};
    // Whole years only, so 30 months are 2 years.
    return {months / 12, UDAT_REL_UNIT_YEAR};
}

} // namespace

namespace Dates {

double toReferenceSeconds(const QDateTime& date) {
    return double(date.toMSecsSinceEpoch() - referenceEpochMs) / 1000;
}

QDateTime fromReferenceSeconds(double seconds) {
    return QDateTime::fromMSecsSinceEpoch(boundedMilliseconds(seconds) + referenceEpochMs);
}

double secondsBetween(const QDateTime& from, const QDateTime& to) {
    return double(from.msecsTo(to)) / 1000;
}

QDateTime adding(const QDateTime& date, double seconds) {
    return date.addMSecs(boundedMilliseconds(seconds));
}

QString dayKey(const QDateTime& date) {
    return dayKey(date.toLocalTime().date());
}

QString dayKey(QDate day) {
    return day.toString(Qt::ISODate);
}

QString format(const QDateTime& date, const QString& pattern, const QTimeZone& zone, const QLocale& locale) {
    // Building a formatter loads the locale's names, which costs far more than using it.
    thread_local std::map<QString, std::unique_ptr<icu::SimpleDateFormat>> formatters;
    // The zone is not part of the key because it is set again on each call.
    auto& formatter = formatters[locale.name() + pattern];
    if (!formatter) {
        UErrorCode status = U_ZERO_ERROR;
        formatter =
            std::make_unique<icu::SimpleDateFormat>(Icu::string(pattern), Icu::locale(locale), status);
    }
    // The offset comes from Qt, so that one zone database decides everywhere.
    const int offset = zone.isValid() ? zone.offsetFromUtc(date) : date.toLocalTime().offsetFromUtc();
    // The cached formatter still has the zone of its last use. The offset is the one in force at
    // this date, daylight saving included, and goes from seconds to milliseconds: two hours east
    // of UTC are 7200 and become 7,200,000.
    formatter->setTimeZone(icu::SimpleTimeZone(offset * 1000, u""));
    icu::UnicodeString text;
    formatter->format(UDate(date.toMSecsSinceEpoch()), text);
    // The typefaces in use have no narrow no-break space, which ICU puts before "PM".
    return Icu::string(text).replace(QChar(0x202F), u' ');
}

QString patternFor(const QString& skeleton, const QLocale& locale) {
    thread_local QHash<QString, QString> patterns;
    QString& pattern = patterns[locale.name() + skeleton];
    if (pattern.isEmpty()) {
        UErrorCode status = U_ZERO_ERROR;
        const std::unique_ptr<icu::DateTimePatternGenerator> generator(
            icu::DateTimePatternGenerator::createInstance(Icu::locale(locale), status));
        // Without a generator the skeleton itself serves as the pattern, and is cached like any
        // other.
        pattern =
            generator ? Icu::string(generator->getBestPattern(Icu::string(skeleton), status)) : skeleton;
        pattern.replace(QChar(0x202F), u' ');
    }
    return pattern;
}

QString formatFields(const QDateTime& date, const QString& skeleton, const QTimeZone& zone) {
    return format(date, patternFor(skeleton), zone);
}

QString shortTime(const QDateTime& date, const QTimeZone& zone) {
    // In a skeleton, "j" asks for the hour cycle that the locale prefers, so the same call gives
    // 12 or 24 hours.
    return formatFields(date, "jm", zone);
}

QString relative(const QDateTime& date, const QDateTime& now, Units units) {
    const auto [amount, unit] = largestUnit(date, now);
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString text;
    const icu::RelativeDateTimeFormatter formatter(Icu::locale({}), nullptr,
                                                   units == Units::wide ? UDAT_STYLE_LONG : UDAT_STYLE_SHORT,
                                                   UDISPCTX_CAPITALIZATION_NONE, status);
    // `format` may choose a word such as "tomorrow", while `formatNumeric` keeps the number. Zero
    // takes the first way in brief units too, or 0 seconds would not read as "now".
    if (units == Units::wide || amount == 0)
        formatter.format(double(amount), unit, text, status);
    else
        formatter.formatNumeric(double(amount), unit, text, status);
    return Icu::string(text);
}

QString elapsed(const QDateTime& date, const QDateTime& now) {
    const std::array<std::pair<qint64, icu::MeasureUnit>, 4> units{{{day, icu::MeasureUnit::getDay()},
                                                                    {hour, icu::MeasureUnit::getHour()},
                                                                    {minute, icu::MeasureUnit::getMinute()},
                                                                    {1, icu::MeasureUnit::getSecond()}}};
    // The order of the two dates does not matter. This is a plain count of seconds, so a day here
    // is 24 hours whatever the calendar says.
    qint64 rest = std::abs(date.secsTo(now));
    size_t first = 0;
    // Stops at the seconds at the latest, so a distance of 0 still has a unit to be written in.
    while (first + 1 < units.size() && rest < units[first].first)
        ++first;

    UErrorCode status = U_ZERO_ERROR;
    std::vector<icu::Measure> measures;
    for (size_t i = first; i < std::min(first + 2, units.size()); ++i) {
        const auto& [length, unit] = units[i];
        // The first unit is written in any case, the next smaller one only if it is not zero.
        // 3,780 seconds give 1 hour and 3 minutes; 3,605 give 1 hour alone, since seconds are a
        // third unit and drop out. A Measure takes ownership of its unit, hence the clone.
        if (i == first || rest >= length)
            measures.emplace_back(icu::Formattable(int64_t(rest / length)), unit.clone(), status);
        rest %= length;
    }
    icu::UnicodeString text;
    icu::FieldPosition position;
    icu::MeasureFormat(Icu::locale({}), UMEASFMT_WIDTH_SHORT, status)
        .formatMeasures(measures.data(), int32_t(measures.size()), text, position, status);
    return Icu::string(text);
}

} // namespace Dates
