#pragma once

#include <QImage>

class QScreen;
class QWindow;

/// Lays a window over a whole screen, above the island too.
class ScreenCover {
public:
    virtual ~ScreenCover() = default;

    /// Shows a new window, which gets the keys until it is hidden.
    virtual void show(QWindow& window, QScreen& screen) = 0;
    /// What a see-through window has to draw beneath itself: a picture of the screen where the desktop
    /// cannot blend windows, else nothing.
    virtual QImage backdrop(QScreen& screen) = 0;
};
