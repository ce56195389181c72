/*
 * Traces the outline from the top left corner down, across and up to the top right.
 */
#include "island/NotchShape.h"

#include <algorithm>

QPainterPath NotchShape::path(const QRectF& rect) const {
    const double ear = earRadius;
    // Keeps the curves from overlapping: at 190 by 32 with ears of 8, the limits are 20 and 87, so
    // 30 becomes 20.
    const double radius = std::min({bottomRadius, (rect.height() - ear) / 1.2, (rect.width() - 2 * ear) / 2});
    const double left = rect.left() + ear, right = rect.right() - ear, top = rect.top(),
                 bottom = rect.bottom();

    QPainterPath path(rect.topLeft());
    path.quadTo(left, top, left, top + ear);
    path.lineTo(left, bottom - radius);
    path.quadTo(left, bottom, left + radius, bottom);
    path.lineTo(right - radius, bottom);
    path.quadTo(right, bottom, right, bottom - radius);
    path.lineTo(right, top + ear);
    path.quadTo(right, top, rect.right(), top);
    if (closesTop)
        path.closeSubpath();
    return path;
}
