#include "linux/X11Panel.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <xcb/xfixes.h>
#include <xcb/xinput.h>

#include <span>

namespace {

/// A compositor that blurs announces this property on the root window, and reads it from others.
constexpr auto blurProperty = "_KDE_NET_WM_BLUR_BEHIND_REGION";

} // namespace

X11Panel::X11Panel(QWindow& window) : m_window(window) {
    window.setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint |
                    Qt::NoDropShadowWindowHint);
    m_id = xcb_window_t(window.winId());
    QGuiApplication::sync(); // the server must know the window before our own connection names it
    window.installEventFilter(this);

    xcb_discard_reply(m_x, xcb_xfixes_query_version(m_x, 4, 0).sequence);
    xcb_discard_reply(m_x, xcb_input_xi_query_version(m_x, 2, 2).sequence);
    m_compositorSelection = m_x.atom("_NET_WM_CM_S" + QByteArray::number(m_x.screenNumber()));
    xcb_xfixes_select_selection_input(m_x, m_x.root(), m_compositorSelection,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    m_x.selectEvents(m_x.root(), XCB_EVENT_MASK_PROPERTY_CHANGE);
    connect(&m_x, &XConnection::received, this, &X11Panel::handle);
    readAbilities();

    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        addLeaveSensor();
}

// When the pointer moves on to a Wayland window, XWayland reports that it has left only to windows inside a
// top-level one. So an unseen window fills ours; all its other events pass up to Qt.
void X11Panel::addLeaveSensor() {
    constexpr quint16 largest = 0x3FFF;
    constexpr quint32 events = XCB_EVENT_MASK_LEAVE_WINDOW;
    const xcb_window_t sensor = xcb_generate_id(m_x);
    xcb_create_window(m_x, 0, sensor, m_id, 0, 0, largest, largest, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    xcb_map_window(m_x, sensor);
}

void X11Panel::reportLeave() {
    // Qt may not have delivered the pointer's last moves yet, and they must come first.
    QTimer::singleShot(0, this, [window = QPointer(&m_window)] {
        QGuiApplication::sync();
        QEvent leave(QEvent::Leave);
        if (window)
            QCoreApplication::sendEvent(window, &leave);
    });
}

void X11Panel::show() {
    stackBelowLockScreen();
    focusedWindow(); // a round trip, so that the window is placed and shaped before Qt maps it
    m_window.setVisible(true);
}

void X11Panel::setInputArea(const QRect& area) {
    setShape(XCB_SHAPE_SK_INPUT, area);
}

void X11Panel::setDrawnArea(const QRegion& area) {
    setShape(XCB_SHAPE_SK_BOUNDING, area);
}

void X11Panel::setBlurArea(const QRegion& area) {
    // An empty list would ask for the whole window.
    if (area.isEmpty()) {
        xcb_delete_property(m_x, m_id, m_x.atom(blurProperty));
        return;
    }
    QList<qint32> values;
    for (const xcb_rectangle_t& rectangle : inPixels(area))
        values << rectangle.x << rectangle.y << rectangle.width << rectangle.height;
    xcb_change_property(m_x, XCB_PROP_MODE_REPLACE, m_id, m_x.atom(blurProperty), XCB_ATOM_CARDINAL, 32,
                        quint32(values.size()), values.constData());
}

void X11Panel::setWatchesDesktop(bool watches) {
    constexpr quint32 rawEvents =
        XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_MOTION;
    const struct {
        xcb_input_event_mask_t head;
        quint32 events;
    } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, watches ? rawEvents : 0};
    xcb_input_xi_select_events(m_x, m_x.root(), 1, &mask.head);
    if (!watches)
        return;

    // Raw presses name the physical button, which for a left-handed user is not the first.
    if (const auto reply =
            xOwned(xcb_get_pointer_mapping_reply(m_x, xcb_get_pointer_mapping(m_x), nullptr))) {
        const std::span buttons(xcb_get_pointer_mapping_map(reply.get()), reply->map_len);
        m_primaryButton = quint32(std::ranges::find(buttons, 1) - buttons.begin()) + 1;
    }
}

void X11Panel::releaseKeyboard() {
    if (focusedWindow() != m_id)
        return;
    const auto focus = [this](xcb_window_t window) {
        const auto request =
            xcb_set_input_focus_checked(m_x, XCB_INPUT_FOCUS_POINTER_ROOT, window, m_clickTime);
        return !xOwned(xcb_request_check(m_x, request));
    };
    if (m_earlierFocus != XCB_NONE && focus(m_earlierFocus))
        return;
    // That window has gone meanwhile: the topmost one that can take the keys gets them.
    QList<quint32> windows = m_x.cardinals(m_x.root(), "_NET_CLIENT_LIST_STACKING");
    windows.prepend(XCB_INPUT_FOCUS_POINTER_ROOT);
    while (!windows.isEmpty() && !focus(windows.takeLast())) {
    }
}

void X11Panel::setMakesWay(bool makesWay) {
    if (makesWay == m_earlierClients.has_value())
        return;
    m_earlierClients.reset();
    if (makesWay) {
        m_earlierClients = m_x.cardinals(m_x.root(), "_NET_CLIENT_LIST_STACKING");
        releaseKeyboard();
    }
    stackAboveManagedWindows();
}

// The window takes the keyboard only after a click, so that is when to see who has it.
bool X11Panel::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress)
        if (const xcb_window_t focused = focusedWindow(); focused != m_id)
            m_earlierFocus = focused;
    return false;
}

void X11Panel::handle(const xcb_generic_event_t& event) {
    const int type = XConnection::typeOf(event);
    if (type == XCB_GE_GENERIC) {
        const auto& raw = reinterpret_cast<const xcb_input_raw_button_press_event_t&>(event);
        if (raw.event_type == XCB_INPUT_RAW_MOTION)
            emit desktopPointerMoved();
        else if (raw.event_type == XCB_INPUT_RAW_BUTTON_PRESS && raw.detail == m_primaryButton)
            reportClick(raw.time);
    } else if (type == XCB_LEAVE_NOTIFY) {
        if (reinterpret_cast<const xcb_leave_notify_event_t&>(event).mode != XCB_NOTIFY_MODE_GRAB)
            reportLeave();
    } else if (type == XCB_PROPERTY_NOTIFY) {
        const xcb_atom_t changed = reinterpret_cast<const xcb_property_notify_event_t&>(event).atom;
        if (changed == m_x.atom("_NET_CLIENT_LIST_STACKING"))
            stackAboveManagedWindows();
        else if (changed == m_x.atom(blurProperty))
            readAbilities();
    } else if (type ==
               xcb_get_extension_data(m_x, &xcb_xfixes_id)->first_event + XCB_XFIXES_SELECTION_NOTIFY) {
        readAbilities();
    }
}

// Keys given back because of a click carry its time. With a later one, the server would refuse the window
// manager, which is about to give them to the window that was clicked.
void X11Panel::reportClick(xcb_timestamp_t time) {
    m_clickTime = time;
    emit desktopClicked();
    m_clickTime = XCB_CURRENT_TIME;
}

void X11Panel::readAbilities() {
    const auto compositor = xOwned(
        xcb_get_selection_owner_reply(m_x, xcb_get_selection_owner(m_x, m_compositorSelection), nullptr));
    const auto blur = xOwned(xcb_get_property_reply(
        m_x, xcb_get_property(m_x, false, m_x.root(), m_x.atom(blurProperty), XCB_ATOM_ANY, 0, 0), nullptr));
    m_isTranslucent = compositor && compositor->owner != XCB_NONE;
    m_canBlur = m_isTranslucent && blur && blur->type != XCB_NONE;
    if (m_isTranslucent)
        xcb_shape_mask(m_x, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, m_id, 0, 0, XCB_NONE);
    emit abilitiesChanged();
}

// Never to the very top: lock screens bypass the window manager too, and have to stay above.
void X11Panel::stackAboveManagedWindows() {
    const QList<xcb_window_t> bottomToTop = topLevelWindows();
    QList<quint32> clients = m_x.cardinals(m_x.root(), "_NET_CLIENT_LIST_STACKING");
    if (m_earlierClients) {
        const auto isEarlier = [this](quint32 client) { return m_earlierClients->contains(client); };
        clients.resize(std::ranges::find_if_not(clients, isEarlier) - clients.begin());
    }

    // The window manager's frames are the children of the root that hold its clients.
    xcb_window_t highest = clients.isEmpty() ? XCB_NONE : clients.last();
    while (highest != XCB_NONE && !bottomToTop.contains(highest)) {
        const auto family = xOwned(xcb_query_tree_reply(m_x, xcb_query_tree(m_x, highest), nullptr));
        highest = family ? family->parent : XCB_NONE;
    }

    const bool givesWay = m_earlierClients.has_value();
    if (highest != XCB_NONE && (givesWay || bottomToTop.indexOf(highest) > bottomToTop.indexOf(m_id)))
        stack(highest, XCB_STACK_MODE_ABOVE);
    else if (givesWay)
        stack(bottomToTop.value(0), XCB_STACK_MODE_BELOW);
}

// A new window is on top of all others, even when the screens change while they are locked.
void X11Panel::stackBelowLockScreen() {
    const xcb_rectangle_t own = inPixels(QRect({}, m_window.size())).first();
    QList<xcb_window_t> windows = topLevelWindows();
    while (!windows.isEmpty()) {
        const xcb_window_t window = windows.takeLast();
        const auto state =
            xOwned(xcb_get_window_attributes_reply(m_x, xcb_get_window_attributes(m_x, window), nullptr));
        if (!state || state->map_state != XCB_MAP_STATE_VIEWABLE ||
            state->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT)
            continue;
        if (!state->override_redirect)
            return;
        const auto size = xOwned(xcb_get_geometry_reply(m_x, xcb_get_geometry(m_x, window), nullptr));
        if (size && size->width >= own.width && size->height >= own.height)
            stack(window, XCB_STACK_MODE_BELOW);
    }
}

void X11Panel::stack(xcb_window_t sibling, xcb_stack_mode_t side) {
    const quint32 place[] = {sibling, side};
    xcb_configure_window(m_x, m_id, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, place);
}

QList<xcb_window_t> X11Panel::topLevelWindows() const {
    const auto tree = xOwned(xcb_query_tree_reply(m_x, xcb_query_tree(m_x, m_x.root()), nullptr));
    if (!tree)
        return {};
    const xcb_window_t* first = xcb_query_tree_children(tree.get());
    return {first, first + tree->children_len};
}

xcb_window_t X11Panel::focusedWindow() const {
    const auto reply = xOwned(xcb_get_input_focus_reply(m_x, xcb_get_input_focus(m_x), nullptr));
    return reply ? reply->focus : XCB_NONE;
}

QList<xcb_rectangle_t> X11Panel::inPixels(const QRegion& area) const {
    const double ratio = m_window.devicePixelRatio();
    QList<xcb_rectangle_t> rectangles;
    for (const QRect& points : area) {
        const QRect pixels = QTransform::fromScale(ratio, ratio).mapRect(QRectF(points)).toAlignedRect();
        rectangles << xcb_rectangle_t{qint16(pixels.x()), qint16(pixels.y()), quint16(pixels.width()),
                                      quint16(pixels.height())};
    }
    return rectangles;
}

void X11Panel::setShape(xcb_shape_kind_t kind, const QRegion& area) {
    const QList<xcb_rectangle_t> rectangles = inPixels(area);
    xcb_shape_rectangles(m_x, XCB_SHAPE_SO_SET, kind, XCB_CLIP_ORDERING_UNSORTED, m_id, 0, 0,
                         quint32(rectangles.size()), rectangles.constData());
    xcb_flush(m_x);
}
