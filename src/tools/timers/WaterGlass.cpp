/*
 * Strokes the outline of a glass and, when the level is above zero, fills in water whose height
 * follows the level, shaded from the surface down.
 */
#include "tools/timers/WaterGlass.h"

#include "tools/timers/HubStyle.h"

#include <QPainterPath>

namespace {

constexpr double fullWaterHeight = 54;

// Runs clockwise from below the top left corner. `arcTo` draws the straight sides by joining one
// arc to the next, and closing the path adds the left one.
QPainterPath tumbler(const QRectF& bounds, double topRadius, double bottomRadius) {
    const double top = 2 * topRadius;
    const double bottom = 2 * bottomRadius;
    QPainterPath path({bounds.left(), bounds.top() + topRadius});
    path.arcTo(bounds.left(), bounds.top(), top, top, 180, -90);
    path.arcTo(bounds.right() - top, bounds.top(), top, top, 90, -90);
    path.arcTo(bounds.right() - bottom, bounds.bottom() - bottom, bottom, bottom, 0, -90);
    path.arcTo(bounds.left(), bounds.bottom() - bottom, bottom, bottom, 270, -90);
    path.closeSubpath();
    return path;
}

} // namespace

void WaterGlass::paint(QPainter* painter) {
    // Half of the 2 point pen falls outside the path, so the inset keeps it within the item.
    const QRectF glass = boundingRect().adjusted(1, 1, -1, -1);
    painter->strokePath(tumbler(glass, 3, 12), QPen(Ink::alpha(HubStyle::water(), 0.7), 2));
    if (m_level <= 0)
        return;

    // Shallow water has no room for the bottom corners, so it is cut out of a full glass.
    QRectF full = glass.adjusted(3, 0, -3, -3);
    full.setTop(full.bottom() - fullWaterHeight);
    // A level of 0.25 gives 13.5 points of water, enough for corner radii of 2 and 10; 0.125 gives
    // 6.75, less than the 12 they need.
    const QRectF water = full.adjusted(0, fullWaterHeight * (1 - qMin(m_level, 1.0)), 0, 0);
    const QPainterPath belowSurface = tumbler(water.adjusted(0, 0, 0, 2), 2, 0);

    QLinearGradient depth(water.topLeft(), water.bottomLeft());
    depth.setStops({{0, HubStyle::water()}, {1, Ink::rgb(0.43, 0.62, 0.91)}});
    painter->fillPath(water.height() >= 12 ? tumbler(water, 2, 10) : tumbler(full, 2, 10) & belowSurface,
                      depth);
}
