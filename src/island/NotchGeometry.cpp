/*
 * Picks the island's screen and works out its notch from the screen's measurements, with a fixed
 * size where they are lacking.
 */
#include "island/NotchGeometry.h"

namespace NotchGeometry {

std::optional<ScreenInfo> preferredScreen(const QList<ScreenInfo>& screens) {
    for (const ScreenInfo& screen : screens)
        if (screen.safeAreaTop > 0)
            return screen;
    for (const ScreenInfo& screen : screens)
        if (screen.isMain)
            return screen;
    return screens.isEmpty() ? std::nullopt : std::optional(screens.first());
}

QSizeF notchSize(const ScreenInfo& screen) {
    if (screen.safeAreaTop <= 0 || !screen.topLeftWidth || !screen.topRightWidth)
        return {190, 32};
    // 1512 wide with 660 on each side leaves 192; with 700 each, 112 becomes 120.
    return {qMax(screen.frame.width() - *screen.topLeftWidth - *screen.topRightWidth, 120.0),
            screen.safeAreaTop};
}

} // namespace NotchGeometry
