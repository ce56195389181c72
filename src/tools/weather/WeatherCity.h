#pragma once

#include "core/Json.h"

/// A place that has a forecast.
struct WeatherCity {
    QString name;
    /// Its state or province and its country, as far as they are known.
    QString region;
    double latitude = 0;
    double longitude = 0;

    QString id() const { return degreesText(latitude) + ',' + degreesText(longitude); }
    bool operator==(const WeatherCity&) const = default;

    /// The shortest decimals that read back as the same number; a whole number keeps ".0".
    static QString degreesText(double degrees);
    /// As many places as the search asks for, and the page has room for.
    static constexpr qsizetype mostResults = 6;
    /// The first usable places in an answer of the geocoding service.
    static QList<WeatherCity> parseResults(const QByteArray& answer);

    static constexpr auto jsonFields() {
        return std::tuple{Json::field("name", &WeatherCity::name),
                          Json::field("region", &WeatherCity::region),
                          Json::field("latitude", &WeatherCity::latitude),
                          Json::field("longitude", &WeatherCity::longitude)};
    }
};
