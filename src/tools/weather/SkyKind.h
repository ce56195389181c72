#pragma once

/// The animated pictures of the weather.
enum class SkyKind {
    sun,
    moon,
    sunCloud,
    moonCloud,
    clouds,
    fog,
    drizzle,
    rain,
    heavyRain,
    sleet,
    snow,
    storm
};

SkyKind skyKind(int code, bool isDay);
