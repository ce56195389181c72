#include "linux/X11ColorSampler.h"

#include "linux/MagnifierWindow.h"
#include "linux/X11ScreenCover.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>

X11ColorSampler::X11ColorSampler() {
    // Time for the menu that asked to leave the screen before its picture is taken.
    m_settling.setInterval(std::chrono::milliseconds(80));
    m_settling.setSingleShot(true);
    m_settling.callOnTimeout(this, &X11ColorSampler::coverScreens);
}

X11ColorSampler::~X11ColorSampler() = default;

void X11ColorSampler::show() {
    if (m_windows.empty())
        m_settling.start();
}

void X11ColorSampler::coverScreens() {
    for (QScreen* screen : QGuiApplication::screens()) {
        const QImage picture = screen->grabWindow(0).toImage();
        if (picture.isNull())
            continue;
        MagnifierWindow& window = *m_windows.emplace_back(std::make_unique<MagnifierWindow>(picture));
        connect(&window, &MagnifierWindow::picked, this, &X11ColorSampler::finish);
        X11ScreenCover().show(window, *screen);
    }
    if (m_windows.empty())
        emit finished({});
    else
        qApp->installEventFilter(this);
}

// Every key is the sampler's, whichever of our windows has the focus.
bool X11ColorSampler::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        finish({});
    return true;
}

void X11ColorSampler::finish(const QColor& colour) {
    qApp->removeEventFilter(this);
    for (auto& window : std::exchange(m_windows, {})) {
        window->hide();
        window.release()->deleteLater(); // it may be in the middle of an event
    }
    emit finished(colour);
}
