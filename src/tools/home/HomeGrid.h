#pragma once

#include "tools/home/HomeLayout.h"

#include <QRectF>

/// Packs widgets into two columns, each at the highest spot that holds it, so later small ones fill holes.
namespace HomeGrid {

constexpr double rowHeight = 84;

struct Slot {
    Placement placement;
    QRectF frame;
};

struct Packing {
    /// In the order of the placements.
    QList<Slot> cells;
    double height = 0;
};

Packing pack(const QList<Placement>& placements, double width);

} // namespace HomeGrid
