/*
 * Draws and runs a menu of one entry in a window that takes the pointer and keys for itself.
 * popUp() places the window and resets its state, event() then turns moves, clicks and keys into
 * highlight(), choose() or close(), and hiding ends the menu. Two flags carry the state between
 * events: whether the entry is highlighted, and whether a release of the button may choose it.
 * Changes that readers of the screen need to hear of go out through tell().
 */
#include "linux/StatusMenuWindow.h"

#include "linux/DesktopFont.h"
#include "linux/WindowAccessible.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <QScreen>

namespace {

// Listed from the outside in. The height comes to 24 + 2 * (4 + 1) = 34, and the width to that of
// both texts, the gap between them and 2 * (12 + 4 + 1) = 34 more.
constexpr int frameWidth = 1;
constexpr int padding = 4;
constexpr int entryHeight = 24;
constexpr int textMargin = 12;
constexpr int shortcutGap = 28;

} // namespace

StatusMenuWindow::StatusMenuWindow(const QString& entry, const QKeySequence& key)
    : m_entry(entry), m_key(key) {
    // Not a pop-up to Qt, which would leave it out of the tree that readers of the screen walk; it holds the
    // pointer and keys itself, as a pop-up would.
    setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint | Qt::WindowStaysOnTopHint);
    setTitle("Tavrin");
    const QFontMetrics metrics(desktopFont());
    const int textWidth = metrics.horizontalAdvance(m_entry) + shortcutGap +
                          metrics.horizontalAdvance(m_key.toString(QKeySequence::NativeText));
    resize(textWidth + 2 * (textMargin + padding + frameWidth), entryHeight + 2 * (padding + frameWidth));
    // Both functions run when a reader of the screen asks, so it sees the highlight of that
    // moment, and its activation takes the same way as a click.
    describeWindow(this, {QAccessible::PopupMenu, "Tavrin"},
                   AccessibleEntry{QAccessible::MenuItem, m_entry, m_key.toString(QKeySequence::NativeText),
                                   [this] { choose(); }, [this] { return m_isHighlighted; }});
}

// The description that the program's own tree lists among its windows.
QAccessibleInterface* StatusMenuWindow::accessibleRoot() const {
    return QAccessible::queryAccessibleInterface(const_cast<StatusMenuWindow*>(this));
}

void StatusMenuWindow::popUp(QPoint position) {
    const QScreen* screen = QGuiApplication::screenAt(position);
    // Without a screen at this point the room is exactly the menu's own size there, so neither
    // test below moves it.
    const QRect room = screen ? screen->geometry() : QRect(position, size());
    QPoint corner = position;
    // QRect's right() is the last column inside, hence the 1. On a screen 1920 wide from 0, a menu
    // 100 wide asked for at 1900 would end at 2000, so it moves to 1800.
    if (corner.x() + width() > room.right() + 1)
        corner.rx() -= width();
    if (corner.y() + height() > room.bottom() + 1)
        corner.ry() -= height();
    setPosition(corner);
    // The same window is shown again and again, so what the last showing left behind is cleared
    // first.
    highlight(false);
    m_isArmed = false;
    show();
    requestActivate();
    tell(QAccessible::PopupMenuStart);
}

// Readers of the screen follow a menu by these events.
void StatusMenuWindow::tell(QAccessible::Event event, bool isAboutTheEntry) {
    QAccessibleInterface* const menu = QAccessible::queryAccessibleInterface(this);
    if (QAccessibleInterface* const about = isAboutTheEntry ? menu->child(0) : menu) {
        QAccessibleEvent told(about, event);
        QAccessible::updateAccessibility(&told);
    }
}

// The pointer and keys are held while open, so a click anywhere else closes the menu as it would any other.
bool StatusMenuWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Expose:
        // X refuses a grab for a window that is not yet viewable, so this waits until the menu is
        // on the screen.
        if (isExposed()) {
            setKeyboardGrabEnabled(true);
            setMouseGrabEnabled(true);
        }
        break;
    case QEvent::MouseMove:
        highlight(entryArea().contains(static_cast<QMouseEvent*>(event)->position().toPoint()));
        // Once the pointer has been on the entry the menu stays armed, so press, drag and release
        // in one movement can choose too.
        m_isArmed = m_isArmed || m_isHighlighted;
        break;
    case QEvent::MouseButtonPress:
        // With the pointer held, presses elsewhere arrive here as well, with positions outside the
        // window's own rectangle. A press on the frame or padding keeps the menu open, but a
        // release there chooses nothing.
        m_isArmed = QRect(QPoint(), size()).contains(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (!m_isArmed)
            close();
        break;
    case QEvent::MouseButtonRelease:
        if (m_isArmed && entryArea().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
            choose();
        break;
    case QEvent::KeyPress:
        keyPressEvent(static_cast<QKeyEvent*>(event));
        // Does not go on to the base class, whose event() would call keyPressEvent() a second time
        // for the same key.
        return true;
    case QEvent::FocusOut:
        close();
        break;
    case QEvent::Hide:
        tell(QAccessible::PopupMenuEnd);
        break;
    default:
        break;
    }
    return QRasterWindow::event(event);
}

void StatusMenuWindow::keyPressEvent(QKeyEvent* event) {
    // The entry's own shortcut chooses it whether or not it is highlighted.
    if (QKeySequence(event->keyCombination()) == m_key)
        return choose();
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_Home:
    case Qt::Key_End:
        // With a single entry, every one of these keys leads to it.
        return highlight(true);
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (m_isHighlighted)
            choose();
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        return;
    }
}

QRect StatusMenuWindow::entryArea() const {
    constexpr int inset = frameWidth + padding;
    return QRect(QPoint(), size()).adjusted(inset, inset, -inset, -inset);
}

void StatusMenuWindow::highlight(bool isHighlighted) {
    // Stores the new state and compares the old one, so repeated pointer moves neither repaint nor
    // announce the focus again.
    if (std::exchange(m_isHighlighted, isHighlighted) == isHighlighted)
        return;
    update();
    if (isHighlighted)
        tell(QAccessible::Focus, true);
}

void StatusMenuWindow::choose() {
    // Closed before the signal, so listeners run with the menu already dismissed.
    close();
    emit chosen();
}

void StatusMenuWindow::paintEvent(QPaintEvent*) {
    const QPalette palette = QGuiApplication::palette();
    QPainter painter(this);
    // The frame is what remains of this fill around the smaller one that follows.
    painter.fillRect(QRect(QPoint(), size()), palette.color(QPalette::Mid));
    painter.fillRect(QRect(QPoint(), size()).adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth),
                     palette.color(QPalette::Base));
    const QRect entry = entryArea();
    if (m_isHighlighted)
        painter.fillRect(entry, palette.color(QPalette::Highlight));
    painter.setPen(palette.color(m_isHighlighted ? QPalette::HighlightedText : QPalette::Text));
    painter.setFont(desktopFont());
    const QRect text = entry.adjusted(textMargin, 0, -textMargin, 0);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, m_entry);
    painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter, m_key.toString(QKeySequence::NativeText));
}
