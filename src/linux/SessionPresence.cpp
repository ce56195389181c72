/*
 * Reads the idle time from the X server on demand, and emits screenUnlocked() when D-Bus brings
 * word of an unlock. Shortly after construction listen() subscribes to the screen savers on the
 * session bus and to logind on the system bus, while findSession() asks which logind session is
 * the user's own. The reports all end in setLocked(), which makes one signal of several reports of
 * the same unlock.
 */
#include "linux/SessionPresence.h"

#include <QDBusConnection>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QTimer>

#include <xcb/screensaver.h>

using namespace std::chrono_literals;

namespace {

constexpr auto logind = "org.freedesktop.login1";
constexpr auto sessionInterface = "org.freedesktop.login1.Session";

} // namespace

SessionPresence::SessionPresence() {
    QTimer::singleShot(500ms, this, &SessionPresence::listen); // after the first frame
}

double SessionPresence::idleSeconds() {
    // The connection is opened at the first question and then kept.
    if (!m_x)
        m_x = std::make_unique<XConnection>();
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(*m_x, &xcb_screensaver_id);
    // Where the idle time cannot be had, 0 makes the user count as active.
    if (!extension || !extension->present)
        return 0;
    const auto info = xOwned(
        xcb_screensaver_query_info_reply(*m_x, xcb_screensaver_query_info(*m_x, m_x->root()), nullptr));
    return info ? info->ms_since_user_input / 1000.0 : 0;
}

void SessionPresence::listen() {
    // The empty service and path match any sender, so a saver that starts later is heard too.
    for (const char* desktop : {"freedesktop", "gnome", "cinnamon", "mate", "xfce"})
        QDBusConnection::sessionBus().connect({}, {}, QString("org.%1.ScreenSaver").arg(desktop),
                                              "ActiveChanged", this, SLOT(hearScreenSaver(bool)));

    QDBusConnection bus = QDBusConnection::systemBus();
    for (const char* name : {"Lock", "Unlock"})
        bus.connect(logind, {}, sessionInterface, name, this, SLOT(hearLogind(QDBusMessage)));
    // The match on the first argument keeps out changes to the properties of other interfaces.
    bus.connect(logind, {}, "org.freedesktop.DBus.Properties", "PropertiesChanged", {sessionInterface}, {},
                this, SLOT(hearLogind(QDBusMessage)));
    // When logind appears on the bus again, the session is looked up anew.
    const auto* watcher =
        new QDBusServiceWatcher(logind, bus, QDBusServiceWatcher::WatchForRegistration, this);
    connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, &SessionPresence::findSession);
    findSession();
}

void SessionPresence::findSession() {
    auto request = QDBusMessage::createMethodCall(logind, "/org/freedesktop/login1",
                                                  "org.freedesktop.login1.Manager", "GetSession");
    request << qEnvironmentVariable("XDG_SESSION_ID", "auto");
    auto* call = new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(request), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, call] {
        // A failed lookup keeps the path there was. While it is empty, hearLogind() ignores every
        // signal, as a signal always has a path.
        if (const QDBusPendingReply<QDBusObjectPath> reply = *call; reply.isValid())
            m_sessionPath = reply.value().path();
        call->deleteLater();
    });
}

void SessionPresence::hearLogind(const QDBusMessage& message) {
    // logind's signals arrive for other sessions as well.
    if (message.path() != m_sessionPath)
        return;
    if (message.interface() == sessionInterface)
        return setLocked(message.member() == "Lock");
    // The second argument holds the changed properties. Without a LockedHint among them the value
    // is invalid and nothing happens.
    const QVariant hint = qdbus_cast<QVariantMap>(message.arguments().value(1)).value("LockedHint");
    if (hint.isValid())
        setLocked(hint.toBool());
}

void SessionPresence::hearScreenSaver(bool isActive) {
    setLocked(isActive);
}

void SessionPresence::setLocked(bool isLocked) {
    // An unlock counts if the deadline has passed, as it has at the start. After one at 0 s,
    // another at 3 s is silent and moves the deadline to 23 s. A lock ends the deadline at once,
    // so the next unlock counts however soon it comes.
    const bool isNewUnlock = !isLocked && m_sameUnlock.hasExpired();
    m_sameUnlock.setRemainingTime(isLocked ? 0s : 20s);
    if (isNewUnlock)
        emit screenUnlocked();
}
