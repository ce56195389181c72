/*
 * Finds the first group that holds the weather code; day or night matters only for codes 0 to 2,
 * and a code in no group, such as 3, shows as clouds.
 */
#include "tools/weather/SkyKind.h"

#include <QList>

SkyKind skyKind(int code, bool isDay) {
    using enum SkyKind;
    const std::pair<QList<int>, SkyKind> table[] = {
        {{0}, isDay ? sun : moon}, {{1, 2}, isDay ? sunCloud : moonCloud},
        {{45, 48}, fog},           {{51, 53, 55}, drizzle},
        {{56, 57, 66, 67}, sleet}, {{61, 63, 80, 81}, rain},
        {{65, 82}, heavyRain},     {{71, 73, 75, 77, 85, 86}, snow},
        {{95, 96, 99}, storm}};
    for (const auto& [codes, kind] : table)
        if (codes.contains(code))
            return kind;
    return clouds;
}
