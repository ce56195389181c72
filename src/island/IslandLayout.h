#pragma once

#include "framework/NotchPins.h"

#include <QRectF>

/// The size of the island and the radius of its bottom corners.
struct IslandFrame {
    QSizeF size;
    double radius = 0;

    /// Where it lies in the panel: at the top, in the middle.
    QRectF rect() const;
    bool operator==(const IslandFrame&) const = default;
};

/// The frame of the island in each of its states, on a screen with a given notch.
struct IslandLayout {
    using PinShape = ::PinShape;

    /// Holds the largest island with its shadow, and the confetti.
    static constexpr QSize panelSize{680, 530};

    QSizeF notch;

    static IslandFrame expanded(bool showingAllTools, double islandHeight);
    IslandFrame closed(PinShape pins, bool hasCompactTool) const;
};
