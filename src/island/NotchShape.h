#pragma once

#include <QPainterPath>

/// The island's outline: ears that flare into the top edge of the screen, and curved bottom corners.
struct NotchShape {
    double earRadius = 8;
    double bottomRadius = 0;
    bool closesTop = true;

    QPainterPath path(const QRectF& rect) const;
};
