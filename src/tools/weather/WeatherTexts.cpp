// The operations of WeatherTool that put a forecast into words.

#include "tools/weather/WeatherTool.h"

#include "core/Numbers.h"

#include <algorithm>

namespace {

constexpr int likelyRainChance = 50;
constexpr double milesPerKilometre = 0.621;

QString whole(double value) {
    return QString::number(Numbers::rounded(value));
}

} // namespace

// The input is always Celsius, and the unit letter is left out: 20 gives "68°" with Fahrenheit on
// and "20°" otherwise.
QString WeatherTool::temp(double celsius) const {
    return whole(m_fahrenheit ? celsius * 9 / 5 + 32 : celsius) + "°";
}

// Follows the temperature setting: 20 km/h becomes 12.42 and reads "12 mph".
QString WeatherTool::windText(double kilometresPerHour) const {
    return m_fahrenheit ? whole(kilometresPerHour * milesPerKilometre) + " mph"
                        : whole(kilometresPerHour) + " km/h";
}

QString WeatherTool::compass(double degrees) {
    constexpr std::array points{"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    // Adding 22.5 centres each 45-degree sector on its point: 350 becomes 372.5, wraps to 12.5 and
    // gives 0, "N".
    const qint64 eighths = Numbers::truncated(std::floor(std::fmod(degrees + 22.5, 360) / 45));
    // fmod keeps the sign, so a negative angle gives a negative index: -90 gives -2, and adding 8
    // makes it 6, "W".
    return points[size_t(eighths + 8) % 8];
}

QString WeatherTool::summary(const Forecast& forecast) const {
    QStringList sentences;
    // With no hours, min_element would return the end, which must not be dereferenced.
    if (!forecast.hours.isEmpty()) {
        // Among equal temperatures both searches return the first, so the sentence names the
        // earliest hour.
        const Hour& coldest = *std::ranges::min_element(forecast.hours, {}, &Hour::temperature);
        const Hour& warmest = *std::ranges::max_element(forecast.hours, {}, &Hour::temperature);
        const auto reaching = [&](const Hour& hour) {
            return temp(hour.temperature) + " by " + forecast.hourText(hour) + '.';
        };
        // Compared in Celsius whatever the display unit, and a change of exactly one degree is
        // still steady. A fall wins over a rise: at 15 now, with hours between 12 and 19, the text
        // says "Down to 12°".
        if (coldest.temperature < forecast.temperature - 1)
            sentences << "Down to " + reaching(coldest);
        else if (warmest.temperature > forecast.temperature + 1)
            sentences << "Up to " + reaching(warmest);
        else
            sentences << "Steady for the next few hours.";
    }

    // A wet hour is the more precise news, so days are only asked when no hour qualifies.
    if (const Hour* hour = forecast.firstWetHour(likelyRainChance))
        sentences << "Rain likely around " + forecast.hourText(*hour) + '.';
    else if (const Day* day = forecast.firstWetDay(likelyRainChance))
        sentences << "Rain possible " + forecast.weekdayText(*day) + '.';
    else
        sentences << "Dry all week.";
    return sentences.join(' ');
}

WeatherTool::Description WeatherTool::describe(int code, bool isDay) {
    // Built on each call because some rows depend on isDay.
    const struct {
        QList<int> codes;
        const char* text;
        const char* symbol;
    } table[] = {{{0}, isDay ? "Clear" : "Clear night", isDay ? "sun.max.fill" : "moon.stars.fill"},
                 {{1}, "Mostly clear", isDay ? "sun.max.fill" : "moon.fill"},
                 {{2}, "Partly cloudy", isDay ? "cloud.sun.fill" : "cloud.moon.fill"},
                 {{3}, "Cloudy", "cloud.fill"},
                 {{45, 48}, "Foggy", "cloud.fog.fill"},
                 {{51, 53, 55}, "Drizzle", "cloud.drizzle.fill"},
                 {{56, 57, 66, 67}, "Freezing rain", "cloud.sleet.fill"},
                 {{61, 63}, "Rain", "cloud.rain.fill"},
                 {{65}, "Heavy rain", "cloud.heavyrain.fill"},
                 {{71, 73, 75, 77, 85, 86}, "Snow", "cloud.snow.fill"},
                 {{80, 81, 82}, "Showers", "cloud.heavyrain.fill"},
                 {{95, 96, 99}, "Thunderstorms", "cloud.bolt.rain.fill"}};
    for (const auto& row : table)
        if (row.codes.contains(code))
            return {row.text, row.symbol};
    // A code that no row lists still gets a text and a symbol.
    return {"—", "cloud.fill"};
}
