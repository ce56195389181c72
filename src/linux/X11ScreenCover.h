#pragma once

#include "platform/ScreenCover.h"

/// Covers a screen with a window that bypasses the window manager. It grabs the keyboard rather than taking
/// the focus, which so stays where it was.
class X11ScreenCover final : public ScreenCover {
public:
    void show(QWindow& window, QScreen& screen) override;
    QImage backdrop(QScreen& screen) override;
};
