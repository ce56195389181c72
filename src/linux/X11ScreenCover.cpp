/*
 * Lays a window over a whole screen with the keyboard grabbed, and supplies a still picture of the
 * screen as backdrop when no compositor is running.
 */
#include "linux/X11ScreenCover.h"

#include "linux/XConnection.h"

#include <QPixmap>
#include <QScreen>
#include <QWindow>

void X11ScreenCover::show(QWindow& window, QScreen& screen) {
    window.setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint |
                    Qt::NoDropShadowWindowHint | Qt::WindowDoesNotAcceptFocus);
    window.setScreen(&screen);
    window.setGeometry(screen.geometry());
    window.setVisible(true);
    window.raise();
    window.setKeyboardGrabEnabled(true);
}

QImage X11ScreenCover::backdrop(QScreen& screen) {
    XConnection x;
    // A compositor owns the selection named after its screen, such as _NET_WM_CM_S0 for screen 0.
    const xcb_atom_t selection = x.atom("_NET_WM_CM_S" + QByteArray::number(x.screenNumber()));
    const auto compositor =
        xOwned(xcb_get_selection_owner_reply(x, xcb_get_selection_owner(x, selection), nullptr));
    return compositor && compositor->owner != XCB_NONE ? QImage() : screen.grabWindow(0).toImage();
}
