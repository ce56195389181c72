/*
 * Opens a browser view of at most 480 by 700, centred in the screen's free area and kept above
 * other windows. A page's request for a new window is met with another such view, made as a child
 * of this one.
 */
#include "webhost/SiteWindow.h"

#include <QScreen>

namespace {

constexpr QSize contentSize(480, 700);

} // namespace

SiteWindow::SiteWindow(QWebEngineProfile& profile, const QString& title, SiteWindow* opener)
    : QWebEngineView(opener) {
    setWindowFlags((opener ? Qt::Dialog : Qt::Window) | Qt::WindowStaysOnTopHint);
    setWindowTitle(title);
    setPage(new QWebEnginePage(&profile, this));
    connect(page(), &QWebEnginePage::windowCloseRequested, this, &QWidget::close);

    const QRect room = screen()->availableGeometry();
    const QSize size = contentSize.boundedTo(room.size());
    // On a free area of 1920 by 1040 the margins are 720 and 170.
    const QSize margins = (room.size() - size) / 2;
    setGeometry({room.topLeft() + QPoint(margins.width(), margins.height()), size});
}

void SiteWindow::bringToFront() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

QWebEngineView* SiteWindow::createWindow(QWebEnginePage::WebWindowType) {
    // Taking this page's profile lets the pop-up share its cookies.
    auto* popup = new SiteWindow(*page()->profile(), windowTitle(), this);
    // Otherwise a closed pop-up would linger until its opener was destroyed.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->bringToFront();
    return popup;
}

void SiteWindow::closeEvent(QCloseEvent* event) {
    QWebEngineView::closeEvent(event);
    emit closed();
}
