#include "linux/X11Applications.h"

#include <QGuiApplication>
#include <QIcon>
#include <QTimer>

#include <xcb/res.h>

namespace {

constexpr quint32 onBehalfOfTheUser = 2;
constexpr quint32 everyDesktop = 0xFFFFFFFF;
/// A dialog of a dialog of a window, and further: far more than any program opens.
constexpr int mostOwners = 8;

} // namespace

X11Applications::X11Applications() {
    m_x.selectEvents(m_x.root(), XCB_EVENT_MASK_PROPERTY_CHANGE);
    connect(&m_x, &XConnection::received, this, &X11Applications::handle);
    readActiveWindow();
    QTimer::singleShot(std::chrono::seconds(3), this, [this] { m_entries.prepare(); });
}

std::optional<RunningApplication> X11Applications::frontmost() {
    // The window manager names no active window while one of ours, which bypass it, has the keyboard.
    if (m_latestWindow == XCB_NONE || (!m_hasActiveWindow && !QGuiApplication::focusWindow()))
        return std::nullopt;
    if (!m_latestApplication)
        m_latestApplication = describe(m_latestWindow);
    return m_latestApplication;
}

QList<RunningApplication> X11Applications::running() {
    QList<RunningApplication> applications;
    QList<qint32> seen{0};
    for (const xcb_window_t window : ordinaryWindows()) {
        if (const qint32 process = processOf(window); !seen.contains(process)) {
            seen << process;
            applications << describe(window);
        }
    }
    return applications;
}

QIcon X11Applications::icon(const QString& bundleID) {
    const QString name = m_entries.withBundleID(bundleID).value_or(DesktopEntry{}).icon;
    if (name.isEmpty())
        return {};
    for (const QIcon& icon : {QIcon::fromTheme(name), QIcon("/usr/share/pixmaps/" + name + ".png")})
        if (!icon.pixmap(16).isNull())
            return icon;
    return {};
}

void X11Applications::activate(qint32 processID) {
    if (const QList<quint32> windows = windowsOf(processID); !windows.isEmpty())
        askWindowManager("_NET_ACTIVE_WINDOW", windows.last(), onBehalfOfTheUser, XCB_CURRENT_TIME);
}

void X11Applications::terminate(qint32 processID) {
    for (const xcb_window_t window : windowsOf(processID))
        askWindowManager("_NET_CLOSE_WINDOW", window, XCB_CURRENT_TIME, onBehalfOfTheUser);
}

void X11Applications::askWindowManager(const char* request, xcb_window_t window, quint32 first,
                                       quint32 second) {
    const xcb_client_message_event_t message{.response_type = XCB_CLIENT_MESSAGE,
                                             .format = 32,
                                             .window = window,
                                             .type = m_x.atom(request),
                                             .data = {.data32 = {first, second}}};
    xcb_send_event(m_x, false, m_x.root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(m_x);
}

QList<quint32> X11Applications::windowsOf(qint32 processID) {
    QList<quint32> windows = ordinaryWindows();
    windows.removeIf([&](xcb_window_t window) { return processID == 0 || processOf(window) != processID; });
    return windows;
}

void X11Applications::handle(const xcb_generic_event_t& event) {
    if (XConnection::typeOf(event) == XCB_PROPERTY_NOTIFY &&
        reinterpret_cast<const xcb_property_notify_event_t&>(event).atom == m_x.atom("_NET_ACTIVE_WINDOW"))
        readActiveWindow();
}

void X11Applications::readActiveWindow() {
    const xcb_window_t active = m_x.cardinals(m_x.root(), "_NET_ACTIVE_WINDOW").value(0);
    m_hasActiveWindow = active != XCB_NONE;
    if (m_hasActiveWindow) {
        m_latestWindow = frontOrdinaryWindow(active);
        m_latestApplication.reset();
    }
}

// A panel or a dock may take the keyboard when clicked, but the user works in the window in front. A dialog
// works for the window that it belongs to.
xcb_window_t X11Applications::frontOrdinaryWindow(xcb_window_t active) {
    const QList<quint32> ordinary = ordinaryWindows();
    for (int step = 0; step < mostOwners && active != XCB_NONE; ++step) {
        if (ordinary.contains(active))
            return active;
        active = m_x.cardinals(active, "WM_TRANSIENT_FOR").value(0, XCB_NONE);
    }
    const quint32 shown = m_x.cardinals(m_x.root(), "_NET_CURRENT_DESKTOP").value(0, everyDesktop);
    const QList<quint32> bottomToTop = m_x.cardinals(m_x.root(), "_NET_CLIENT_LIST_STACKING");
    for (auto window = bottomToTop.crbegin(); window != bottomToTop.crend(); ++window) {
        if (!ordinary.contains(*window) ||
            m_x.cardinals(*window, "_NET_WM_STATE").contains(m_x.atom("_NET_WM_STATE_HIDDEN")))
            continue;
        if (const quint32 desktop = m_x.cardinals(*window, "_NET_WM_DESKTOP").value(0, everyDesktop);
            desktop == shown || desktop == everyDesktop || shown == everyDesktop)
            return *window;
    }
    return XCB_NONE;
}

// Without panels, docks and the desktop itself. A dialog counts only where it stands alone.
QList<quint32> X11Applications::ordinaryWindows() {
    QList<quint32> windows = m_x.cardinals(m_x.root(), "_NET_CLIENT_LIST");
    windows.removeIf([this](xcb_window_t window) {
        const QList<quint32> types = m_x.cardinals(window, "_NET_WM_WINDOW_TYPE");
        if (types.contains(m_x.atom("_NET_WM_WINDOW_TYPE_DIALOG")))
            return m_x.cardinals(window, "WM_TRANSIENT_FOR").value(0) != XCB_NONE;
        return !types.isEmpty() && !types.contains(m_x.atom("_NET_WM_WINDOW_TYPE_NORMAL"));
    });
    return windows;
}

RunningApplication X11Applications::describe(xcb_window_t window) {
    // The instance, which tells a web application from its browser, and then the class.
    const QStringList classes = QString::fromUtf8(m_x.property(window, "WM_CLASS").replace('\0', '\n'))
                                    .split(u'\n', Qt::SkipEmptyParts);
    QStringList names = classes;
    for (const char* property : {"_GTK_APPLICATION_ID", "_KDE_NET_WM_DESKTOP_FILE"})
        if (const QString id = QString::fromUtf8(m_x.property(window, property)); !id.isEmpty())
            names.prepend(id);

    const qint32 process = processOf(window);
    if (const auto entry = m_entries.forWindow(names))
        return {entry->name, entry->bundleID, entry->category, process};
    const QString name = classes.value(classes.size() - 1);
    return {name, DesktopEntries::wellKnownID(name), {}, process};
}

// The server knows best: a program in a sandbox gives its windows the number that it has in there.
qint32 X11Applications::processOf(xcb_window_t window) {
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(m_x, &xcb_res_id);
    if (!extension || !extension->present)
        return qint32(m_x.cardinals(window, "_NET_WM_PID").value(0));
    const xcb_res_client_id_spec_t wanted{window, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
    const auto reply =
        xOwned(xcb_res_query_client_ids_reply(m_x, xcb_res_query_client_ids(m_x, 1, &wanted), nullptr));
    if (!reply || reply->num_ids == 0)
        return 0;
    return qint32(*xcb_res_client_id_value_value(xcb_res_query_client_ids_ids_iterator(reply.get()).data));
}
