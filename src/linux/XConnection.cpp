#include "linux/XConnection.h"

#include <QAbstractEventDispatcher>
#include <QSocketNotifier>

#include <array>
#include <memory>

#include <sys/epoll.h>
#include <unistd.h>

/// The connections of one thread, watched through one descriptor: the loop would otherwise poll the socket
/// of each at every wake, which costs the moving island a tenth of its frames' time.
class XConnection::Watch {
public:
    static Watch& join(XConnection& connection) {
        Watch*& watch = ofThisThread();
        if (!watch)
            watch = new Watch;
        watch->m_connections.insert(xcb_get_file_descriptor(connection.m_connection), &connection);
        watch->watch(connection, EPOLL_CTL_ADD);
        return *watch;
    }

    void leave(XConnection& connection) {
        ignore(connection);
        m_connections.remove(xcb_get_file_descriptor(connection.m_connection));
        if (!m_connections.isEmpty())
            return;
        ofThisThread() = nullptr;
        if (m_dispatching > 0)
            m_isLeft = true;
        else
            delete this;
    }

    /// Hands out the events of every connection that was used since the thread last slept, before it sleeps
    /// again.
    void expect() {
        m_isExpecting = true;
        if (m_beforeSleep)
            return;
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
            m_beforeSleep = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher,
                                             [this] { handOutExpected(); });
    }

    /// For a connection that broke: its socket would stay readable.
    void ignore(XConnection& connection) { watch(connection, EPOLL_CTL_DEL); }

private:
    Watch() : m_epoll(epoll_create1(EPOLL_CLOEXEC)) {
        if (m_epoll < 0)
            return;
        m_notifier = std::make_unique<QSocketNotifier>(m_epoll, QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(),
                         [this] { dispatch(); });
    }
    ~Watch() {
        QObject::disconnect(m_beforeSleep);
        m_notifier.reset();
        if (m_epoll >= 0)
            close(m_epoll);
    }

    static Watch*& ofThisThread() {
        thread_local Watch* watch = nullptr;
        return watch;
    }

    void watch(XConnection& connection, int operation) const {
        epoll_event event{.events = EPOLLIN,
                          .data = {.fd = xcb_get_file_descriptor(connection.m_connection)}};
        if (m_epoll >= 0)
            epoll_ctl(m_epoll, operation, event.data.fd, &event);
    }

    // A connection's user may end another as it hears an event, or use one that was handed out already.
    void dispatch() {
        std::array<epoll_event, 16> ready{};
        const int count = epoll_wait(m_epoll, ready.data(), int(ready.size()), 0);
        ++m_dispatching;
        for (int each = 0; each < count && !m_isLeft; ++each)
            if (XConnection* connection = m_connections.value(ready[each].data.fd))
                connection->dispatch(xcb_poll_for_event);
        finishDispatching();
    }

    // Handing out one connection's events may use another, or itself again.
    void handOutExpected() {
        if (!m_isExpecting)
            return;
        ++m_dispatching;
        while (m_isExpecting && !m_isLeft) {
            m_isExpecting = false;
            for (const int socket : m_connections.keys())
                if (XConnection* connection = m_connections.value(socket);
                    connection && connection->m_expectsEvents && !m_isLeft) {
                    connection->m_expectsEvents = false;
                    connection->dispatch(xcb_poll_for_queued_event);
                }
        }
        finishDispatching();
    }

    void finishDispatching() {
        if (--m_dispatching > 0 || !m_isLeft)
            return;
        // The notifier may still be telling of its activation.
        QObject::disconnect(m_beforeSleep);
        m_notifier->setEnabled(false);
        m_notifier.release()->deleteLater();
        delete this;
    }

    const int m_epoll;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QHash<int, XConnection*> m_connections;
    QMetaObject::Connection m_beforeSleep;
    int m_dispatching = 0;
    bool m_isExpecting = false;
    bool m_isLeft = false;
};

XConnection::XConnection() : m_connection(xcb_connect(nullptr, &m_screenNumber)) {
    if (xcb_connection_has_error(m_connection))
        return;
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int i = 0; i < m_screenNumber; ++i)
        xcb_screen_next(&screens);
    m_root = screens.data->root;

    m_watch = &Watch::join(*this);
    expectEvents();
}

// Waiting for a reply, or writing, also reads the events that have come, and those no longer wake the
// notifier. They are handed out, and what was asked is sent, before the thread sleeps: only after a wake
// that used the connection, since looking at each connection before every sleep costs the moving island
// as much as a frame's picture.
void XConnection::expectEvents() const {
    if (m_expectsEvents || !m_watch)
        return;
    m_expectsEvents = true;
    m_watch->expect();
}

XConnection::~XConnection() {
    if (m_watch)
        m_watch->leave(*this);
    xcb_flush(m_connection);
    xcb_disconnect(m_connection);
}

bool XConnection::isAvailable() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool isConnected = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return isConnected;
}

xcb_atom_t XConnection::atom(const QByteArray& name) {
    xcb_atom_t& atom = m_atoms[name];
    if (atom == XCB_NONE) {
        expectEvents();
        const auto request = xcb_intern_atom(m_connection, false, quint16(name.size()), name.constData());
        if (const auto reply = xOwned(xcb_intern_atom_reply(m_connection, request, nullptr)))
            atom = reply->atom;
    }
    return atom;
}

QByteArray XConnection::property(xcb_window_t window, const QByteArray& name) {
    constexpr quint32 mostWords = 1 << 16;
    expectEvents();
    const auto request =
        xcb_get_property(m_connection, false, window, atom(name), XCB_ATOM_ANY, 0, mostWords);
    const auto reply = xOwned(xcb_get_property_reply(m_connection, request, nullptr));
    if (!reply)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            xcb_get_property_value_length(reply.get())};
}

QList<quint32> XConnection::cardinals(xcb_window_t window, const QByteArray& name) {
    const QByteArray bytes = property(window, name);
    QList<quint32> values(bytes.size() / qsizetype(sizeof(quint32)));
    std::copy_n(bytes.constData(), values.size() * sizeof(quint32), reinterpret_cast<char*>(values.data()));
    return values;
}

void XConnection::selectEvents(xcb_window_t window, quint32 mask) {
    expectEvents();
    xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &mask);
}

void XConnection::dispatch(xcb_generic_event_t* (*next)(xcb_connection_t*)) {
    while (const auto event = xOwned(next(m_connection)))
        if (event->response_type != 0)
            emit received(*event);
    if (xcb_flush(m_connection) <= 0 && m_watch)
        m_watch->ignore(*this);
}
