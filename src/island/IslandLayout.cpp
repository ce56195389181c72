/*
 * Sizes the island for each state, open at a fixed width or closed around the notch, and centres
 * it in the panel.
 */
#include "island/IslandLayout.h"

QRectF IslandFrame::rect() const {
    return {QPointF((IslandLayout::panelSize.width() - size.width()) / 2, 0), size};
}

IslandFrame IslandLayout::expanded(bool showingAllTools, double islandHeight) {
    // An `islandHeight` of 300 gives 406; from 354 up the height stays at 460.
    return {{600, showingAllTools ? 406 : qMin(islandHeight + 106, 460.0)}, 28};
}

IslandFrame IslandLayout::closed(PinShape pins, bool hasCompactTool) const {
    if (pins == PinShape::note)
        return {{qMax(notch.width() + 56, 430.0), notch.height() + 64}, 18};
    const double wings = pins == PinShape::message ? 316 : hasCompactTool ? 172 : 16;
    // Notches less than 24 high, even 0, get the minimum height of 16.
    return {{notch.width() + wings, qMax(notch.height() - 8, 16.0)}, 11};
}
