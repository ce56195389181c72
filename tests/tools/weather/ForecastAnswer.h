/*
 * Holds the parts of an answer as JSON that a test may change in place, and puts them together
 * when bytes() is called, so a change counts only if it is made before that call.
 */
#pragma once

#include "core/Json.h"

/// An answer of the forecast service for a place five and a half hours ahead of UTC, where the tests' clock
/// starts at 14:30 on Tuesday. Tests spoil its parts as they need.
struct ForecastAnswer {
    QJsonObject current{{"temperature_2m", 12.4},
                        {"apparent_temperature", "9.5"},
                        {"relative_humidity_2m", 65},
                        {"wind_speed_10m", 12.5},
                        {"wind_direction_10m", 315},
                        {"weather_code", 2},
                        {"is_day", 1}};
    // The first hour, 13:00, is already past at 14:30, so its 11 degrees and 90 % must not show.
    // The codes stop after 15:00, and later hours have none.
    QJsonObject hourly{
        {"time", hoursFrom(QDateTime({2026, 3, 10}, {13, 0}), 14)},
        {"temperature_2m", QJsonArray{11, 12.4, 13, 14, 13, 12, 11, 10, 9, 8, 8, 8.5, 9, 3}},
        {"precipitation_probability", QJsonArray{90, 0, 5, 10, 39, 40, 60, 100, 30, 10, 0, 0, 0, 0}},
        {"weather_code", QJsonArray{0, 2, 3}}};
    // The first date is today. The sums and the sun's times stop after tomorrow.
    QJsonObject daily{{"time", QJsonArray{"2026-03-10", "2026-03-11", "2026-03-12", "2026-03-13",
                                          "2026-03-14", "2026-03-15", "2026-03-16", "2026-03-17"}},
                      {"temperature_2m_max", QJsonArray{14, 15, 17, 21, 19, 12, 6, 16}},
                      {"temperature_2m_min", QJsonArray{8, 7, 9, 12, 11, 5, -2, 6}},
                      {"weather_code", QJsonArray{2, 2, 80, 0, 95, 45, 71, 61}},
                      {"precipitation_probability_max", QJsonArray{100, 19, 60, 0, 80, 5, 40, 70}},
                      {"precipitation_sum", QJsonArray{1.26, 0}},
                      {"sunrise", QJsonArray{"2026-03-10T06:12", "2026-03-11T06:11"}},
                      {"sunset", QJsonArray{"2026-03-10T18:30", "2026-03-11T18:31"}}};
    // 19800 s are the five and a half hours. As a QJsonValue it can also be set to something that
    // is no offset at all.
    QJsonValue offset = 19800;

    // Builds the answer anew on each call from the parts as they stand.
    QByteArray bytes() const {
        return Json::serialise(QJsonObject{
            {"utc_offset_seconds", offset}, {"current", current}, {"hourly", hourly}, {"daily", daily}});
    }

    static QJsonArray hoursFrom(const QDateTime& first, int count) {
        QJsonArray times;
        for (int i = 0; i < count; ++i)
            times << first.addSecs(i * 3600).toString("yyyy-MM-dd'T'HH:mm");
        return times;
    }
};
