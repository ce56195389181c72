#include "linux/TrayIconWindow.h"

#include "linux/DesktopFont.h"
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScreen>

namespace {

constexpr quint32 requestDockOpcode = 0;
constexpr quint32 embedVersion = 0;
constexpr quint32 embedMapped = 1;
constexpr int iconMargin = 2;
constexpr int iconSize = 22;

// The tray sizes the icon's place by these, which Qt writes only for a window that it shows itself.
void askForSize(xcb_connection_t* connection, xcb_window_t window) {
    constexpr quint32 minimumAndBaseSize = 16 | 256;
    quint32 hints[18] = {minimumAndBaseSize};
    hints[5] = hints[6] = hints[15] = hints[16] = iconSize;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, std::size(hints), hints);
    xcb_flush(connection);
}

constexpr auto toolTipDelay = std::chrono::milliseconds(700);
constexpr int toolTipPadding = 4;

/// A line of text beside the pointer, in the desktop's colours for tooltips.
class ToolTipWindow : public QRasterWindow {
public:
    explicit ToolTipWindow(QString text) : m_text(std::move(text)) {
        setFlags(Qt::ToolTip | Qt::FramelessWindowHint);
        const QSize textSize = QFontMetrics(desktopFont()).size(Qt::TextSingleLine, m_text);
        resize(textSize + 2 * QSize(toolTipPadding + 1, toolTipPadding));
    }

private:
    void paintEvent(QPaintEvent*) override {
        const QPalette palette = QGuiApplication::palette();
        QPainter painter(this);
        painter.fillRect(QRect(QPoint(), size()), palette.color(QPalette::ToolTipText));
        painter.fillRect(QRect(QPoint(), size()).adjusted(1, 1, -1, -1),
                         palette.color(QPalette::ToolTipBase));
        painter.setPen(palette.color(QPalette::ToolTipText));
        painter.setFont(desktopFont());
        painter.drawText(QRect(QPoint(), size()), Qt::AlignCenter, m_text);
    }

    QString m_text;
};

xcb_connection_t* qtConnection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

} // namespace

TrayIconWindow::TrayIconWindow(QImage icon, QString toolTip)
    : m_icon(std::move(icon)), m_toolTip(std::move(toolTip)) {
    m_toolTipDelay.setSingleShot(true);
    m_toolTipDelay.setInterval(toolTipDelay);
    connect(&m_toolTipDelay, &QTimer::timeout, this, &TrayIconWindow::showToolTip);
    setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    setTitle("Tavrin");
    // Off the screen until the tray takes it in.
    setGeometry(-100, -100, iconSize, iconSize);
    m_selection = m_x.atom("_NET_SYSTEM_TRAY_S" + QByteArray::number(m_x.screenNumber()));
    m_x.selectEvents(m_x.root(), XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    connect(&m_x, &XConnection::received, this, &TrayIconWindow::received);
}

TrayIconWindow::~TrayIconWindow() = default;

void TrayIconWindow::dock() {
    m_isWanted = true;
    requestDock();
}

void TrayIconWindow::requestDock() {
    const auto owner =
        xOwned(xcb_get_selection_owner_reply(m_x, xcb_get_selection_owner(m_x, m_selection), nullptr));
    if (!owner || owner->owner == XCB_NONE || owner->owner == m_tray)
        return;
    m_tray = owner->owner;
    m_x.selectEvents(m_tray, XCB_EVENT_MASK_STRUCTURE_NOTIFY);

    // On Qt's own connection, which has made the window: the requests of another might come before it.
    create();
    xcb_connection_t* const qt = qtConnection();
    const auto window = xcb_window_t(winId());
    // The tray paints behind the icon, so that it sits on the tray's own colour.
    const quint32 background = XCB_BACK_PIXMAP_PARENT_RELATIVE;
    xcb_change_window_attributes(qt, window, XCB_CW_BACK_PIXMAP, &background);
    const quint32 info[] = {embedVersion, embedMapped};
    const xcb_atom_t embedInfo = m_x.atom("_XEMBED_INFO");
    xcb_change_property(qt, XCB_PROP_MODE_REPLACE, window, embedInfo, embedInfo, 32, 2, info);
    askForSize(qt, window);

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = m_tray;
    message.type = m_x.atom("_NET_SYSTEM_TRAY_OPCODE");
    message.data.data32[0] = XCB_CURRENT_TIME;
    message.data.data32[1] = requestDockOpcode;
    message.data.data32[2] = window;
    // The tray maps the window itself: one that is already mapped would be given the width of a pixel.
    xcb_send_event(qt, false, m_tray, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(qt);
}

// A tray announces itself to every client when it starts; when it ends, our window would be left on the
// screen.
void TrayIconWindow::received(const xcb_generic_event_t& event) {
    if (!m_isWanted)
        return;
    const int type = XConnection::typeOf(event);
    if (type == XCB_CLIENT_MESSAGE) {
        const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
        if (message.type == m_x.atom("MANAGER") && message.data.data32[1] == m_selection)
            requestDock();
    } else if (type == XCB_DESTROY_NOTIFY) {
        if (reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window == m_tray) {
            m_tray = XCB_NONE;
            xcb_unmap_window(qtConnection(), xcb_window_t(winId()));
            requestDock();
        }
    }
}

bool TrayIconWindow::event(QEvent* event) {
    if (event->type() == QEvent::Enter)
        m_toolTipDelay.start();
    if (event->type() == QEvent::Leave || event->type() == QEvent::MouseButtonPress) {
        m_toolTipDelay.stop();
        m_toolTipWindow.reset();
    }
    const bool isPress = event->type() == QEvent::MouseButtonPress;
    if (isPress || event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        if (mouse->button() == (isPress ? Qt::RightButton : Qt::LeftButton))
            emit menuAsked(mouse->globalPosition().toPoint());
    }
    return QRasterWindow::event(event);
}

// Below and right of the pointer, or above and left where that would leave the screen.
void TrayIconWindow::showToolTip() {
    if (!m_toolTipWindow)
        m_toolTipWindow = std::make_unique<ToolTipWindow>(m_toolTip);
    const QPoint pointer = QCursor::pos();
    const QScreen* screen = QGuiApplication::screenAt(pointer);
    const QRect room = screen ? screen->geometry() : QRect(pointer, m_toolTipWindow->size());
    QPoint corner = pointer + QPoint(2, 16);
    if (corner.x() + m_toolTipWindow->width() > room.right() + 1)
        corner.setX(pointer.x() - m_toolTipWindow->width() - 2);
    if (corner.y() + m_toolTipWindow->height() > room.bottom() + 1)
        corner.setY(pointer.y() - m_toolTipWindow->height() - 4);
    m_toolTipWindow->setPosition(corner);
    m_toolTipWindow->show();
}

void TrayIconWindow::paintEvent(QPaintEvent*) {
    xcb_connection_t* const qt = qtConnection();
    const auto window = xcb_window_t(winId());
    // The slot's pixels as the tray set them: at a scale of 2 an odd width has no whole size in points.
    const auto geometry = xOwned(xcb_get_geometry_reply(qt, xcb_get_geometry(qt, window), nullptr));
    const QRect area(QPoint(), geometry ? QSize(geometry->width, geometry->height)
                                        : (QSizeF(size()) * devicePixelRatio()).toSize());
    xcb_clear_area(qt, false, window, 0, 0, 0, 0);
    const auto image =
        xOwned(xcb_get_image_reply(qt,
                                   xcb_get_image(qt, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                                 quint16(area.width()), quint16(area.height()), ~0U),
                                   nullptr));

    QPainter painter(this);
    if (image && image->depth == 24 &&
        xcb_get_image_data_length(image.get()) >= area.width() * area.height() * 4) {
        QImage behind(xcb_get_image_data(image.get()), area.width(), area.height(), QImage::Format_RGB32);
        behind.setDevicePixelRatio(devicePixelRatio());
        painter.drawImage(QPointF(), behind);
    } else {
        painter.fillRect(QRect(QPoint(), size()), QGuiApplication::palette().color(QPalette::Window));
    }
    // In the slot's own pixels, which a tray sets without regard to our scale, and made smaller in one step:
    // the painter's own scaling would leave it blocky.
    const qreal ratio = devicePixelRatio();
    const int slot = std::min(area.width(), area.height());
    const int side = std::max(1, slot - 2 * qRound(slot * iconMargin / double(iconSize)));
    if (m_drawnIcon.width() != side || m_drawnIcon.devicePixelRatio() != ratio) {
        m_drawnIcon = m_icon.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_drawnIcon.setDevicePixelRatio(ratio);
    }
    painter.drawImage(QPointF((area.width() - side) / 2, (area.height() - side) / 2) / ratio, m_drawnIcon);
}
