/*
 * Turns a damped spring into numbers for an easing curve: `springCurve` samples `springValue` over
 * the time from `springDuration` and lays cubic segments through the samples.
 */
#include "kit/Motion.h"

#include <QVariant>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double decayRate(double response, double damping) {
    // Held below 1 because `springValue` divides by the swing frequency, which critical damping
    // would make zero.
    return 2 * std::numbers::pi / response * std::min(damping, 0.999);
}

} // namespace

double Motion::springValue(double response, double damping, double seconds) {
    const double natural = 2 * std::numbers::pi / response, decay = decayRate(response, damping);
    const double swing = std::sqrt(natural * natural - decay * decay);
    return 1 - std::exp(-decay * seconds) *
                   (std::cos(swing * seconds) + decay / swing * std::sin(swing * seconds));
}

int Motion::springDuration(double response, double damping) {
    constexpr double restingAmplitude = 0.002;
    // The time at which the decay has shrunk to 0.002: response 0.42 with damping 0.76 decays at
    // about 11.37 a second, which gives 546 ms.
    return int(-std::log(restingAmplitude) / decayRate(response, damping) * 1000);
}

QVariantList Motion::springCurve(double response, double damping) {
    constexpr int segments = 8; // QEasingCurve holds ten at most
    constexpr double third = 1.0 / segments / 3, step = 1e-4;
    const double duration = springDuration(response, damping) / 1000.0;
    const auto value = [&](double x) { return x >= 1 ? 1 : springValue(response, damping, x * duration); };
    const auto slope = [&](double x) { return x <= 0 || x >= 1 ? 0 : (value(x + step) - value(x)) / step; };

    QVariantList points;
    for (int i = 0; i < segments; ++i) {
        const double from = double(i) / segments, to = double(i + 1) / segments;
        // A cubic's inner control points lie a third of the segment along the tangents at its
        // ends, so neighbouring segments join without a kink.
        points << from + third << value(from) + slope(from) * third << to - third
               << value(to) - slope(to) * third << to << value(to);
    }
    return points;
}
