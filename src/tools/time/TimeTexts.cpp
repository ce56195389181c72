/*
 * Writes the time between two instants as text, after rounding the difference to whole
 * milliseconds.
 */
#include "tools/time/TimeTexts.h"

#include "core/Numbers.h"

#include <cmath>

namespace {

/// Instants are whole milliseconds, but their difference as doubles is not quite.
double secondsLeft(double until, double now) {
    // Without the rounding, a difference a hair under 60 seconds would be cut to 59 by `left`.
    return std::round((until - now) * 1000) / 1000;
}

} // namespace

QString TimeTexts::clock(double until, double now) {
    return clockText(secondsLeft(until, now));
}

QString TimeTexts::left(double until, double now) {
    const double seconds = secondsLeft(until, now);
    if (seconds <= 0)
        return "Passed";
    const qint64 minutes = Numbers::truncated(seconds) / 60;
    const qint64 hours = minutes / 60;
    // Days take over from 24 hours on, and minutes are then dropped: 277 hours read "11 d 13 h".
    return hours >= 24 ? QString("%1 d %2 h").arg(hours / 24).arg(hours % 24)
                       : QString("%1 h %2 min").arg(hours).arg(minutes % 60);
}
