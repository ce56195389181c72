#include "kit/FirstFrame.h"

#include <QQuickWindow>
#include <utility>

void FirstFrame::componentComplete() {
    QQuickItem::componentComplete();
    const QQuickWindow* shown = window();
    if (!shown || !shown->isExposed()) {
        QMetaObject::invokeMethod(this, &FirstFrame::pass, Qt::QueuedConnection);
        return;
    }
    // Queued, so that what it lets in is made between frames and not inside the one that was just drawn.
    m_frame = connect(shown, &QQuickWindow::frameSwapped, this, [this] {
        disconnect(m_frame);
        QMetaObject::invokeMethod(this, &FirstFrame::pass, Qt::QueuedConnection);
    });
}

void FirstFrame::pass() {
    if (!std::exchange(m_passed, true))
        emit passedChanged();
}
