#pragma once

#include <QList>
#include <QRect>

#include <optional>

/// A screen as far as the island cares, in points.
struct ScreenInfo {
    QRect frame;
    bool isMain = false;
    /// The height of the camera housing, and the widths of the bar to its left and right.
    double safeAreaTop = 0;
    std::optional<double> topLeftWidth;
    std::optional<double> topRightWidth;
};

/// Which screen carries the island, and how large its notch is.
namespace NotchGeometry {

/// The first screen with a camera housing, else the main one, else the first.
std::optional<ScreenInfo> preferredScreen(const QList<ScreenInfo>& screens);
QSizeF notchSize(const ScreenInfo& screen);

} // namespace NotchGeometry
