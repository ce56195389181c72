#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QImage>
#include <QKeySequence>

/// One picture of the item's icon, as the desktop's status notifier host reads it: ARGB in network order.
struct StatusIconPixmap {
    int width = 0;
    int height = 0;
    QByteArray pixels;
};
using StatusIconPixmaps = QList<StatusIconPixmap>;

struct StatusToolTip {
    QString iconName;
    StatusIconPixmaps icon;
    QString title;
    QString text;
};

/// A menu entry with its properties and its children, each child a variant holding another layout.
struct StatusMenuLayout {
    int id = 0;
    QVariantMap properties;
    QVariantList children;
};

struct StatusMenuItem {
    int id = 0;
    QVariantMap properties;
};
using StatusMenuItems = QList<StatusMenuItem>;

struct StatusMenuEvent {
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};
using StatusMenuEvents = QList<StatusMenuEvent>;

class QDBusArgument;
QDBusArgument& operator<<(QDBusArgument& argument, const StatusIconPixmap& pixmap);
const QDBusArgument& operator>>(const QDBusArgument& argument, StatusIconPixmap& pixmap);
QDBusArgument& operator<<(QDBusArgument& argument, const StatusToolTip& tip);
const QDBusArgument& operator>>(const QDBusArgument& argument, StatusToolTip& tip);
QDBusArgument& operator<<(QDBusArgument& argument, const StatusMenuLayout& layout);
const QDBusArgument& operator>>(const QDBusArgument& argument, StatusMenuLayout& layout);
QDBusArgument& operator<<(QDBusArgument& argument, const StatusMenuItem& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, StatusMenuItem& item);
QDBusArgument& operator<<(QDBusArgument& argument, const StatusMenuEvent& event);
const QDBusArgument& operator>>(const QDBusArgument& argument, StatusMenuEvent& event);

Q_DECLARE_METATYPE(StatusIconPixmap)
Q_DECLARE_METATYPE(StatusToolTip)
Q_DECLARE_METATYPE(StatusMenuLayout)
Q_DECLARE_METATYPE(StatusMenuItem)
Q_DECLARE_METATYPE(StatusMenuEvent)

/// A status item on the session bus, for desktops whose panel hosts status notifier items, with a menu of one
/// entry that the panel draws itself.
class StatusNotifierItem : public QObject {
    Q_OBJECT

public:
    static constexpr auto watcher = "org.kde.StatusNotifierWatcher";

    StatusNotifierItem(const QImage& icon, const QString& toolTip, const QString& entry,
                       const QKeySequence& key);
    ~StatusNotifierItem() override;

    /// Tells the watcher that this item is there; again after the watcher has started anew.
    void announce();
    QString serviceName() const { return m_serviceName; }

    StatusIconPixmaps icon() const { return m_icon; }
    QString toolTip() const { return m_toolTip; }
    StatusMenuLayout layout(int id, int depth, const QStringList& names) const;
    QVariantMap entryProperties(int id, const QStringList& names) const;
    bool hasEntry(int id) const { return id == rootId || id == entryId; }
    void menuEvent(int id, const QString& eventId);

    static constexpr int rootId = 0;
    static constexpr int entryId = 1;

signals:
    void chosen();
    /// The panel asked for the item's own menu at this point of the screen.
    void menuAsked(QPoint position);

private:
    StatusIconPixmaps m_icon;
    QString m_toolTip;
    QString m_entry;
    QKeySequence m_key;
    QString m_serviceName;
    bool m_isRegistered = false;
};
