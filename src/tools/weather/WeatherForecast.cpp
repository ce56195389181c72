/*
 * Turns the JSON answer of a forecast service into a `WeatherForecast` and searches it for rain.
 * `parse` settles the place's time zone first, since the times of hours, days, sunrise and sunset
 * are read in it. The answer holds parallel lists, one for each quantity, which the readers join
 * by index into hours and days. Missing figures become 0 and missing times drop their entry, so
 * that only an answer without its three main objects is refused.
 */
#include "tools/weather/WeatherForecast.h"

#include "core/JSONBits.h"
#include "core/Json.h"

#include <algorithm>

namespace {

constexpr qsizetype mostHours = 12, mostDays = 7;

/// Bounded far beyond any weather, so that whatever arrives fits a whole number and can be drawn.
double figure(const QJsonValue& value) {
    // NaN is caught before the clamp, which would let it through to the conversions to `int`,
    // where it has no defined result.
    const double number = JSONBits::number(value).value_or(0);
    return std::isnan(number) ? 0 : std::clamp(number, -1e6, 1e6);
}

// Keeps one figure for each element, even an unusable one, because the lists are matched by index.
// Anything but an array gives an empty list.
QList<double> figures(const QJsonValue& list) {
    QList<double> figures;
    for (const QJsonValue element : list.toArray())
        figures << figure(element);
    return figures;
}

QStringList texts(const QJsonValue& list) {
    QStringList texts;
    return Json::read(list, texts) ? texts : QStringList();
}

/// Day and time are read apart: together Qt would reject a time that the local zone skips in spring.
std::optional<QDateTime> moment(const QString& text, const QTimeZone& zone) {
    // "2024-05-01T14:00" splits into its first ten characters and "T14:00". A date alone has no
    // valid time and gives none, which is why `readDays` adds "T00:00".
    const QDate day = QDate::fromString(text.left(10), "yyyy-MM-dd");
    const QTime time = QTime::fromString(text.mid(10), "'T'HH:mm");
    return day.isValid() && time.isValid() ? std::optional(QDateTime(day, time, zone)) : std::nullopt;
}

QList<WeatherForecast::Hour> readHours(const QJsonValue& hourly, const QTimeZone& zone,
                                       const QDateTime& now) {
    const QStringList times = texts(hourly["time"]);
    const QList<double> temperatures = figures(hourly["temperature_2m"]),
                        chances = figures(hourly["precipitation_probability"]),
                        codes = figures(hourly["weather_code"]);
    QList<WeatherForecast::Hour> hours;
    // An hour needs a time and a temperature; a chance or code beyond the end of its list reads as
    // 0. The limit counts the hours kept, not those passed over. At 14:30 the bound is 13:30, so
    // 14:00, which is under way, stays and 13:00 goes.
    for (qsizetype i = 0; i < qMin(times.size(), temperatures.size()) && hours.size() < mostHours; ++i)
        if (const auto time = moment(times[i], zone); time && *time > now.addSecs(-3600))
            hours.append({*time, temperatures[i], int(chances.value(i)), int(codes.value(i))});
    return hours;
}

QList<WeatherForecast::Day> readDays(const QJsonValue& daily, const QTimeZone& zone) {
    const QStringList dates = texts(daily["time"]);
    const QList<double> highs = figures(daily["temperature_2m_max"]),
                        lows = figures(daily["temperature_2m_min"]), codes = figures(daily["weather_code"]),
                        chances = figures(daily["precipitation_probability_max"]);
    const qsizetype count = std::min({dates.size(), highs.size(), lows.size()});
    QList<WeatherForecast::Day> days;
    // Starts at 1 because entry 0 is today, whose rain `parse` reads by itself.
    for (qsizetype i = 1; i < count && days.size() < mostDays; ++i)
        if (const auto date = moment(dates[i] + "T00:00", zone))
            days.append({*date, highs[i], lows[i], int(codes.value(i)), int(chances.value(i))});
    return days;
}

// The result points into `periods`, so it holds only as long as that list lives unchanged.
template <class Period>
const Period* firstWet(const QList<Period>& periods, int chance) {
    for (const Period& period : periods)
        if (period.rainChance >= chance)
            return &period;
    return nullptr;
}

} // namespace

std::optional<WeatherForecast> WeatherForecast::parse(const QByteArray& answer, const QDateTime& now) {
    const QJsonValue root = Json::parse(answer);
    // Looking up a key in something that is no object gives an undefined value, so an answer that
    // is not an object also fails the test below.
    const QJsonValue current = root["current"], hourly = root["hourly"], daily = root["daily"];
    if (!current.isObject() || !hourly.isObject() || !daily.isObject())
        return std::nullopt;

    // A missing offset reads as 0 and so means UTC; the system's zone steps in only for an offset
    // out of Qt's range.
    QTimeZone zone(int(figure(root["utc_offset_seconds"])));
    if (!zone.isValid())
        zone = QTimeZone::systemTimeZone();

    return WeatherForecast{.temperature = figure(current["temperature_2m"]),
                           .feelsLike = figure(current["apparent_temperature"]),
                           .humidity = int(figure(current["relative_humidity_2m"])),
                           .wind = figure(current["wind_speed_10m"]),
                           .windDirection = figure(current["wind_direction_10m"]),
                           .code = int(figure(current["weather_code"])),
                           .isDay = JSONBits::number(current["is_day"]).value_or(1) == 1,
                           .rainToday = figure(daily["precipitation_sum"][0]),
                           .hours = readHours(hourly, zone, now),
                           .days = readDays(daily, zone),
                           .sunrise = moment(texts(daily["sunrise"]).value(0), zone),
                           .sunset = moment(texts(daily["sunset"]).value(0), zone),
                           .timeZone = zone,
                           .fetched = now};
}

const WeatherForecast::Hour* WeatherForecast::firstWetHour(int chance) const {
    return firstWet(hours, chance);
}

const WeatherForecast::Day* WeatherForecast::firstWetDay(int chance) const {
    return firstWet(days, chance);
}

QString WeatherForecast::hourText(const Hour& hour) const {
    return Dates::format(hour.time, "h a", timeZone);
}

QString WeatherForecast::weekdayText(const Day& day) const {
    return Dates::format(day.date, "EEEE", timeZone);
}
