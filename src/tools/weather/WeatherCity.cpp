/*
 * Reads places from a JSON answer and writes degrees as text, from which a place's id is built.
 */
#include "tools/weather/WeatherCity.h"

#include "core/JSONBits.h"

QString WeatherCity::degreesText(double degrees) {
    // Fixed notation keeps small degrees free of exponents: 52 gives "52.0" and 0.00001 stays
    // "0.00001".
    const QString text = QString::number(degrees, 'f', QLocale::FloatingPointShortest);
    return text.contains('.') ? text : text + ".0";
}

QList<WeatherCity> WeatherCity::parseResults(const QByteArray& answer) {
    QList<WeatherCity> cities;
    for (const QJsonValue place : Json::parse(answer)["results"].toArray()) {
        // One entry that is no object empties the whole result, while an object without a name or
        // finite coordinates is only skipped below.
        if (!place.isObject())
            return {};
        const double latitude = JSONBits::number(place["latitude"]).value_or(NAN);
        const double longitude = JSONBits::number(place["longitude"]).value_or(NAN);
        if (!place["name"].isString() || !std::isfinite(latitude) || !std::isfinite(longitude))
            continue;
        QStringList region;
        for (const char* key : {"admin1", "country"})
            if (place[key].isString())
                region << place[key].toString();
        cities << WeatherCity{place["name"].toString(), region.join(", "), latitude, longitude};
    }
    // The service gives more than it was asked for at times.
    return cities.first(std::min(cities.size(), mostResults));
}
