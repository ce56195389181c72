#pragma once

#include "framework/IslandMood.h"

#include <QColor>
#include <QRectF>

/// The mood face at one moment: a pure function of the mood, the time and the pointer.
struct FacePose {
    QSizeF eye;
    QPointF offset;
    QColor colour;
    bool hasChevrons = false;

    /// `look` is the glance towards the pointer, which only the idle face makes.
    static FacePose at(IslandMood mood, double time, double look);
    /// From 0, shut, to 1.
    static double openness(IslandMood mood, double time);
    static double lookOffset(double pointerX, const QRectF& screen);
    /// When the eyes of a face that only blinks next begin to close: `time` itself during a blink.
    static double nextBlink(double time);

    bool operator==(const FacePose&) const = default;
};
