#pragma once

#include <memory>

class RulerWindow;
class ScreenCover;

/// Owns the ruler's window while the user measures.
class RulerOverlay {
public:
    explicit RulerOverlay(ScreenCover& screenCover);
    ~RulerOverlay();

    /// Opens a fresh ruler over the main screen, unless one is open.
    void show();

private:
    ScreenCover& m_screenCover;
    std::unique_ptr<RulerWindow> m_window;
};
