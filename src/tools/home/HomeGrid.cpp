/*
 * Places widgets one by one on a grid of two columns, then turns their cells into frames.
 */
#include "tools/home/HomeGrid.h"

HomeGrid::Packing HomeGrid::pack(const QList<Placement>& placements, double width) {
    constexpr double gap = 8;
    // The pitch includes one gap, which the frame gives back: at width 556 it is 282, and a small
    // widget is 274 wide.
    const QSizeF pitch((width + gap) / 2, rowHeight + gap);

    Packing packing;
    QList<QRect> taken;
    for (const Placement& placement : placements) {
        QRect spot(0, 0, placement.size == WidgetSize::small ? 1 : 2,
                   placement.size == WidgetSize::large ? 2 : 1);
        // Goes left to right, then down. `right()` is the last column covered, so it is 0 only for
        // a small widget on the left. After a small and a medium one, the next small one lands
        // beside the first.
        while (std::ranges::any_of(taken, [&](const QRect& other) { return other.intersects(spot); }))
            spot.moveTopLeft(spot.right() == 0 ? QPoint(1, spot.y()) : QPoint(0, spot.y() + 1));
        taken << spot;

        const QRectF frame(spot.x() * pitch.width(), spot.y() * pitch.height(),
                           spot.width() * pitch.width() - gap, spot.height() * pitch.height() - gap);
        packing.cells << Slot{placement, frame};
        packing.height = qMax(packing.height, frame.bottom());
    }
    return packing;
}
