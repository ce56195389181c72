#include "linux/StatusItem.h"

#include "linux/StatusMenuWindow.h"
#include "linux/TrayIconWindow.h"

#include <QDBusConnectionInterface>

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
    follow();
}

StatusItem::~StatusItem() = default;

// A panel that hosts status notifier items may come or go while we run; the tray icon stands in meanwhile.
void StatusItem::follow() {
    const QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    if (bus && bus->isServiceRegistered(StatusNotifierItem::watcher)) {
        m_trayIcon.reset();
        m_item.announce();
        return;
    }
    if (!m_trayIcon) {
        m_trayIcon = std::make_unique<TrayIconWindow>(m_icon, m_toolTip);
        connect(m_trayIcon.get(), &TrayIconWindow::menuAsked, this, &StatusItem::showMenu);
    }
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
