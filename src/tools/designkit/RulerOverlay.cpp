/*
 * Opens at most one ruler window at a time and gives it a callback that hides it and lets go of
 * it, after which show can open the next.
 */
#include "tools/designkit/RulerOverlay.h"

#include "platform/ScreenCover.h"
#include "tools/designkit/RulerWindow.h"

#include <QGuiApplication>

RulerOverlay::RulerOverlay(ScreenCover& screenCover) : m_screenCover(screenCover) {}

// Defined here because unique_ptr needs the complete RulerWindow to delete it.
RulerOverlay::~RulerOverlay() = default;

void RulerOverlay::show() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (m_window || !screen)
        return;
    m_window = std::make_unique<RulerWindow>(m_screenCover.backdrop(*screen), [this] {
        if (!m_window)
            return;
        m_window->hide();
        m_window.release()->deleteLater(); // it is in the middle of an event
    });
    m_screenCover.show(*m_window, *screen);
}
