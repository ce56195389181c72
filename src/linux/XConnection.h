#pragma once

#include <QAbstractEventDispatcher>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

/// Owns what an xcb call returns; null when the request failed.
template <class T>
auto xOwned(T* reply) {
    return std::unique_ptr<T, decltype(&std::free)>(reply, &std::free);
}

/// A connection to the X server apart from Qt's, so that the events asked for on it disturb nobody else's.
/// Each user makes its own. Errors, such as those about a window that has just gone, are dropped.
class XConnection : public QObject {
    Q_OBJECT

public:
    XConnection();
    ~XConnection() override;

    /// Whether there is a server to connect to. Usable before the application object exists.
    static bool isAvailable();

    /// Every use may read events along with what it waits for, so each one has them handed out before the
    /// thread next sleeps.
    operator xcb_connection_t*() const {
        expectEvents();
        return m_connection;
    }
    xcb_window_t root() const { return m_root; }
    int screenNumber() const { return m_screenNumber; }

    xcb_atom_t atom(const QByteArray& name);
    /// Empty when the window or the property is missing.
    QByteArray property(xcb_window_t window, const QByteArray& name);
    /// A property of windows, atoms or numbers.
    QList<quint32> cardinals(xcb_window_t window, const QByteArray& name);
    void selectEvents(xcb_window_t window, quint32 mask);

    static int typeOf(const xcb_generic_event_t& event) { return event.response_type & 0x7F; }

signals:
    void received(const xcb_generic_event_t& event);

private:
    class Watch;

    void dispatch(xcb_generic_event_t* (*next)(xcb_connection_t*));
    void expectEvents() const;

    int m_screenNumber = 0;
    xcb_connection_t* const m_connection;
    xcb_window_t m_root = XCB_NONE;
    Watch* m_watch = nullptr;
    mutable bool m_expectsEvents = false;
    QHash<QByteArray, xcb_atom_t> m_atoms;
};
