#pragma once

#include <QDateTime>
#include <QTimeZone>

#include <optional>

/// The weather at one place, in degrees Celsius, km/h, millimetres, percent and WMO weather codes.
struct WeatherForecast {
    struct Hour {
        QDateTime time;
        double temperature = 0;
        int rainChance = 0;
        int code = 0;
    };

    struct Day {
        /// Midnight at its start, in the place's time zone.
        QDateTime date;
        double high = 0;
        double low = 0;
        int code = 0;
        int rainChance = 0;
    };

    double temperature = 0;
    double feelsLike = 0;
    int humidity = 0;
    double wind = 0;
    double windDirection = 0;
    int code = 0;
    bool isDay = true;
    double rainToday = 0;
    /// Up to twelve, from the one that is under way.
    QList<Hour> hours;
    /// Up to seven, from tomorrow.
    QList<Day> days;
    std::optional<QDateTime> sunrise;
    std::optional<QDateTime> sunset;
    QTimeZone timeZone;
    QDateTime fetched;

    /// From an answer of the forecast service; none when it is something else.
    static std::optional<WeatherForecast> parse(const QByteArray& answer, const QDateTime& now);

    /// The first hour, or day, with at least this chance of rain; null when there is none.
    const Hour* firstWetHour(int chance) const;
    const Day* firstWetDay(int chance) const;
    /// "3 PM" and "Tuesday", by the place's clock.
    QString hourText(const Hour& hour) const;
    QString weekdayText(const Day& day) const;
};
