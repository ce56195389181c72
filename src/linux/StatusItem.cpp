/*
 * Keeps one icon in the panel by whichever of two ways works at the moment, and switches between
 * them while the program runs. follow() decides: it runs once at construction and again when the
 * watcher or a host comes or goes, then either leaves the icon to the item on the session bus or
 * calls useTray(). Both ways end alike, a choice leaving as chosen() and a request for a menu
 * opening the program's own window at that point.
 */
#include "linux/StatusItem.h"

#include "linux/StatusMenuWindow.h"
#include "linux/TrayIconWindow.h"

#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace {

constexpr auto watcherPath = "/StatusNotifierWatcher";

} // namespace

StatusItem::StatusItem(QImage icon, const QString& toolTip, const QString& entry, const QKeySequence& key)
    : m_icon(std::move(icon)),
      m_toolTip(toolTip),
      m_entry(entry),
      m_key(key),
      m_item(m_icon, toolTip, entry, key),
      m_watcher(StatusNotifierItem::watcher, QDBusConnection::sessionBus(),
                QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration) {
    connect(&m_item, &StatusNotifierItem::chosen, this, &StatusItem::chosen);
    connect(&m_item, &StatusNotifierItem::menuAsked, this, &StatusItem::showMenu);
    connect(&m_watcher, &QDBusServiceWatcher::serviceRegistered, this, &StatusItem::follow);
    connect(&m_watcher, &QDBusServiceWatcher::serviceUnregistered, this, &StatusItem::follow);
    QDBusConnection bus = QDBusConnection::sessionBus();
    // These signals are matched by name at run time, so follow() has to stay a declared slot
    // without parameters.
    for (const char* change : {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"})
        bus.connect(StatusNotifierItem::watcher, watcherPath, StatusNotifierItem::watcher, change, this,
                    SLOT(follow()));
    follow();
}

StatusItem::~StatusItem() = default;

// A panel that hosts status notifier items may come or go while we run, and a watcher may run with no panel
// to show its items; the tray icon stands in meanwhile.
void StatusItem::follow() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusConnectionInterface* services = bus.interface();
    if (!services || !services->isServiceRegistered(StatusNotifierItem::watcher))
        return useTray();
    // Comes before the question about a host, so the watcher is told of the item even while the
    // tray icon stands in.
    m_item.announce();
    auto call = QDBusMessage::createMethodCall(StatusNotifierItem::watcher, watcherPath,
                                               "org.freedesktop.DBus.Properties", "Get");
    call << StatusNotifierItem::watcher << "IsStatusNotifierHostRegistered";
    // Asked without blocking: whichever icon is there stays until the reply. As a child of this
    // object the call's watcher goes with it, so no late reply reaches a destroyed item.
    auto* pending = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this, pending] {
        pending->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *pending;
        // An error counts as no host, so a failed question leads to the tray icon rather than to
        // none.
        if (!reply.isError() && reply.value().variant().toBool())
            m_trayIcon.reset();
        else
            useTray();
    });
}

void StatusItem::useTray() {
    if (!m_trayIcon) {
        m_trayIcon = std::make_unique<TrayIconWindow>(m_icon, m_toolTip);
        connect(m_trayIcon.get(), &TrayIconWindow::menuAsked, this, &StatusItem::showMenu);
    }
    // Asked again on each call, also of a window that already exists, since a tray may have
    // started since the last attempt.
    m_trayIcon->dock();
}

// Made on its first showing: it costs memory at rest for a click that may never come.
void StatusItem::showMenu(QPoint position) {
    if (!m_menu) {
        m_menu = std::make_unique<StatusMenuWindow>(m_entry, m_key);
        connect(m_menu.get(), &StatusMenuWindow::chosen, this, &StatusItem::chosen);
    }
    m_menu->popUp(position);
}
