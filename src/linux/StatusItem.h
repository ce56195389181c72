#pragma once

#include "linux/StatusNotifierItem.h"

#include <QDBusServiceWatcher>

#include <memory>

class StatusMenuWindow;
class TrayIconWindow;

/// The program's icon in the panel with a menu of one entry: a status notifier item where the panel hosts
/// those, else an icon docked in the system tray.
class StatusItem : public QObject {
    Q_OBJECT

public:
    StatusItem(QImage icon, const QString& toolTip, const QString& entry, const QKeySequence& key);
    ~StatusItem() override;

signals:
    void chosen();

private slots:
    void follow();

private:
    void useTray();
    void showMenu(QPoint position);

    QImage m_icon;
    QString m_toolTip;
    QString m_entry;
    QKeySequence m_key;
    StatusNotifierItem m_item;
    QDBusServiceWatcher m_watcher;
    std::unique_ptr<TrayIconWindow> m_trayIcon;
    std::unique_ptr<StatusMenuWindow> m_menu;
};
