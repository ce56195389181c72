/*
 * Works out a text's dots at a given time from that time alone, keeping no state between frames.
 * The placement comes first and limits the columns; the dots of those columns then get the lift,
 * colour or opacity of their movement.
 */
#include "kit/DotMotion.h"

#include <cmath>

QList<DotMotion::Dot> DotMotion::dots(const DotMatrix::Bitmap& bitmap, QSizeF canvas, double time) const {
    QList<Dot> dots;
    this->dots(bitmap, canvas, time, dots);
    return dots;
}

std::optional<DotMotion::Placement> DotMotion::placement(const DotMatrix::Bitmap& bitmap, QSizeF canvas,
                                                         double time) const {
    const double length = bitmap.width * pitch, room = canvas.width();
    const bool scrolls = movement == MessageMovement::glide || length > room;
    // With a length of 100 and a room of 60, the left edge runs from 60 down to -100, wholly out
    // of view on both sides, and starts again after 160.
    const double left =
        scrolls ? room - std::fmod((speed * 7 + 14) * time, length + room) : (room - length) / 2;
    // An infinite time makes the remainder no number, which must not reach the conversion to a
    // column below.
    if (!std::isfinite(left))
        return {};
    // Dots left of the canvas by more than a pitch, or right of it, would not show.
    int end = qMax(0, int(std::ceil(-1 - left / pitch)));
    // With the left edge at -10 and a pitch of 2.5 this is column 3, whose dots start at -2.5.
    const int first = end;
    while (end < bitmap.width && left + end * pitch <= room)
        ++end;
    // Twelve rows lie eleven pitches apart from first to last, so half of that centres them.
    return Placement{left, canvas.height() / 2 - 5.5 * pitch - diameter() / 2, first, end};
}

void DotMotion::dots(const DotMatrix::Bitmap& bitmap, QSizeF canvas, double time, QList<Dot>& dots) const {
    using enum MessageMovement;
    // Comes before the early return, so that a moment without a placement does not keep the last
    // frame's dots.
    dots.clear();
    const std::optional<Placement> placed = placement(bitmap, canvas, time);
    if (!placed)
        return;
    const auto [left, top, firstShown, endShown] = *placed;

    // The phases are brought into one turn first: sines of huge angles are slow.
    const auto phase = [time](double rate) { return std::fmod(rate * time, 2 * M_PI); };
    const double hopPhase = phase(0.5 * speed + 2), twinklePhase = phase(speed + 2);
    // The sine is brought to 0 to 1 and then to 0.3 to 1, so the text never fades out entirely.
    const double breath =
        movement == breathe ? (std::sin(phase(0.3 * speed + 0.8)) * 0.5 + 0.5) * 0.7 + 0.3 : 1;

    for (int x = firstShown; x < endShown; ++x) {
        const double lift = movement == hop ? std::sin(0.22 * x + hopPhase) * 0.9 * pitch : 0;
        // Fifty columns span the whole colour wheel; only the fraction counts, as the hue must lie
        // between 0 and 1.
        const double hue = 0.03 * speed * time + x / 50.0;
        const QColor ink =
            movement == spectrum ? QColor::fromHsvF(float(hue - std::floor(hue)), 0.65F, 1) : colour;
        for (int y = 0; y < bitmap.height; ++y) {
            if (!bitmap.isLit(x, y))
                continue;
            const double opacity =
                movement == twinkle ? qMax(std::sin(twinklePhase + 13 * x + 7 * y), 0.0) * 0.6 + 0.4 : breath;
            dots << Dot{{left + x * pitch, top + y * pitch + lift}, ink.rgb(), opacity};
        }
    }
}
