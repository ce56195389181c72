/*
 * Offers an icon and a menu of one entry to the desktop's panel over D-Bus. StatusNotifierItem
 * holds the data, and two adaptors, its children, translate the panel's calls: one describes the
 * icon, the other the menu, and clicks come back through menuEvent() or menuAsked(). The stream
 * operators set how each structure looks on the bus, and their types must be registered before
 * anything is exported. Nothing is on the bus until announce() exports the object, takes the
 * service name and tells the watcher.
 */
#include "linux/StatusNotifierItem.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QtEndian>

#include <unistd.h>

namespace {

// A D-Bus structure is its fields in order.
template <typename... Fields>
QDBusArgument& writeStructure(QDBusArgument& argument, const Fields&... fields) {
    argument.beginStructure();
    (argument << ... << fields);
    argument.endStructure();
    return argument;
}

// Has to name the fields in the same order as its writing counterpart, or the values land in the
// wrong members or fail to read.
template <typename... Fields>
const QDBusArgument& readStructure(const QDBusArgument& argument, Fields&... fields) {
    argument.beginStructure();
    (argument >> ... >> fields);
    argument.endStructure();
    return argument;
}

} // namespace

// On the bus this is (iiay): width, height, then the pixels as an array of bytes.
QDBusArgument& operator<<(QDBusArgument& argument, const StatusIconPixmap& pixmap) {
    return writeStructure(argument, pixmap.width, pixmap.height, pixmap.pixels);
}
const QDBusArgument& operator>>(const QDBusArgument& argument, StatusIconPixmap& pixmap) {
    return readStructure(argument, pixmap.width, pixmap.height, pixmap.pixels);
}

// Signature (sa(iiay)ss); the icon is itself an array of the structures above.
QDBusArgument& operator<<(QDBusArgument& argument, const StatusToolTip& tip) {
    return writeStructure(argument, tip.iconName, tip.icon, tip.title, tip.text);
}
const QDBusArgument& operator>>(const QDBusArgument& argument, StatusToolTip& tip) {
    return readStructure(argument, tip.iconName, tip.icon, tip.title, tip.text);
}

// Written by hand because the children are an array of variants, (ia{sv}av). A D-Bus signature
// cannot refer to itself, so each child layout travels inside a variant. The element type is named
// on opening the array, which gives even an empty one its signature.
QDBusArgument& operator<<(QDBusArgument& argument, const StatusMenuLayout& layout) {
    argument.beginStructure();
    argument << layout.id << layout.properties;
    argument.beginArray(qMetaTypeId<QDBusVariant>());
    for (const QVariant& child : layout.children)
        argument << QDBusVariant(child);
    argument.endArray();
    argument.endStructure();
    return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, StatusMenuLayout& layout) {
    argument.beginStructure();
    argument >> layout.id >> layout.properties;
    // The caller's layout may already hold children, and reading would add to them.
    layout.children.clear();
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        layout.children << child.variant();
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const StatusMenuItem& item) {
    return writeStructure(argument, item.id, item.properties);
}
const QDBusArgument& operator>>(const QDBusArgument& argument, StatusMenuItem& item) {
    return readStructure(argument, item.id, item.properties);
}

QDBusArgument& operator<<(QDBusArgument& argument, const StatusMenuEvent& event) {
    return writeStructure(argument, event.id, event.eventId, event.data, event.timestamp);
}
const QDBusArgument& operator>>(const QDBusArgument& argument, StatusMenuEvent& event) {
    return readStructure(argument, event.id, event.eventId, event.data, event.timestamp);
}

namespace {

constexpr auto itemPath = "/StatusNotifierItem";
constexpr auto menuPath = "/MenuBar";

// Offers three sizes for the panel to pick from. The aspect ratio is kept, so an icon of 100 by 50
// becomes 22 by 11 in the first, and the true width and height are sent rather than the size asked
// for.
StatusIconPixmaps pixmaps(const QImage& icon) {
    StatusIconPixmaps pixmaps;
    for (const int size : {22, 32, 64}) {
        const QImage image = icon.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_ARGB32);
        // At four bytes a pixel the rows have no padding, so the image's byte count is exactly
        // what the loop fills: 22 * 22 * 4 = 1936 for a square icon. Filling every byte is what
        // allows the array to start uninitialized.
        QByteArray pixels(image.sizeInBytes(), Qt::Uninitialized);
        auto* words = reinterpret_cast<quint32*>(pixels.data());
        // A pixel is a number with alpha in its highest byte. In big-endian order 0xFF102030 is
        // stored as FF 10 20 30 on any machine, which is the order that the panel reads.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                *words++ = qToBigEndian(quint32(image.pixel(x, y)));
        pixmaps << StatusIconPixmap{image.width(), image.height(), pixels};
    }
    return pixmaps;
}

/// The names that the menu protocol gives the modifiers of a shortcut, followed by the key.
QStringList shortcutParts(const QKeySequence& key) {
    if (key.isEmpty())
        return {};
    // Only the first combination counts; a sequence of several strokes is cut to its first.
    const QKeyCombination combination = key[0];
    QStringList parts;
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    if (modifiers & Qt::ControlModifier)
        parts << "Control";
    if (modifiers & Qt::AltModifier)
        parts << "Alt";
    if (modifiers & Qt::ShiftModifier)
        parts << "Shift";
    if (modifiers & Qt::MetaModifier)
        parts << "Super";
    // The key is named without its modifiers, so Ctrl+Shift+V gives "Control", "Shift", "v".
    parts << QKeySequence(combination.key()).toString().toLower();
    return parts;
}

// An empty list of names asks for all properties, as the menu protocol has it. Names that the
// entry lacks are left out of the answer without an error.
QVariantMap only(const QVariantMap& properties, const QStringList& names) {
    if (names.isEmpty())
        return properties;
    QVariantMap chosen;
    for (const QString& name : names)
        if (properties.contains(name))
            chosen[name] = properties[name];
    return chosen;
}

/// The item's own interface, as the panel reads it.
class ItemAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconName READ iconName)
    Q_PROPERTY(StatusIconPixmaps IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ iconName)
    Q_PROPERTY(StatusIconPixmaps OverlayIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionIconName READ iconName)
    Q_PROPERTY(StatusIconPixmaps AttentionIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionMovieName READ iconName)
    Q_PROPERTY(StatusToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)

public:
    explicit ItemAdaptor(StatusNotifierItem* item) : QDBusAbstractAdaptor(item), m_item(item) {}

    QString category() const { return "ApplicationStatus"; }
    QString id() const { return "tavrin"; }
    QString title() const { return m_item->toolTip(); }
    QString status() const { return "Active"; }
    int windowId() const { return 0; }
    // Empty so that the panel takes the picture from IconPixmap. The overlay, attention and movie
    // names share this answer, as the item has none of them.
    QString iconName() const { return {}; }
    StatusIconPixmaps iconPixmap() const { return m_item->icon(); }
    StatusIconPixmaps noPixmaps() const { return {}; }
    StatusToolTip toolTip() const { return {{}, {}, m_item->toolTip(), {}}; }
    // Tells the panel to prefer showing the menu over activating the item on a click.
    bool itemIsMenu() const { return true; }
    QDBusObjectPath menu() const { return QDBusObjectPath(menuPath); }

public slots:
    // Reached when a panel hands the click to the program instead of drawing the menu from
    // menuPath. Both kinds of click ask for the same menu, at the point that the panel gives.
    void Activate(int x, int y) { emit m_item->menuAsked({x, y}); }
    void ContextMenu(int x, int y) { emit m_item->menuAsked({x, y}); }
    void SecondaryActivate(int, int) {}
    void Scroll(int, const QString&) {}

signals:
    void NewTitle();
    void NewIcon();
    void NewToolTip();
    void NewStatus(const QString& status);

private:
    StatusNotifierItem* m_item;
};

/// The menu, which the panel draws and whose entry it reports as clicked.
class MenuAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)

public:
    explicit MenuAdaptor(StatusNotifierItem* item) : QDBusAbstractAdaptor(item), m_item(item) {}

    uint version() const { return 3; }
    QString textDirection() const { return "ltr"; }
    QString status() const { return "normal"; }
    QStringList iconThemePath() const { return {}; }

public slots:
    // Qt sends the return value first and the reference parameter after it, so the reply is the
    // revision and then the layout, as the protocol orders them.
    uint GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                   StatusMenuLayout& layout) {
        layout = m_item->layout(parentId, recursionDepth, propertyNames);
        return revision;
    }
    QList<StatusMenuItem> GetGroupProperties(const QList<int>& ids, const QStringList& propertyNames) {
        StatusMenuItems items;
        // Unknown ids are passed over, so the answer can be shorter than the question.
        for (const int id : ids)
            if (m_item->hasEntry(id))
                items << StatusMenuItem{id, m_item->entryProperties(id, propertyNames)};
        return items;
    }
    QDBusVariant GetProperty(int id, const QString& name) {
        return QDBusVariant(m_item->entryProperties(id, {name}).value(name));
    }
    void Event(int id, const QString& eventId, const QDBusVariant&, uint) { m_item->menuEvent(id, eventId); }
    // Handles the events in the order given and returns the ids that it does not know, without
    // stopping at them.
    QList<int> EventGroup(const QList<StatusMenuEvent>& events) {
        QList<int> unknown;
        for (const StatusMenuEvent& event : events) {
            if (m_item->hasEntry(event.id))
                m_item->menuEvent(event.id, event.eventId);
            else
                unknown << event.id;
        }
        return unknown;
    }
    // The menu is the same from construction on, so the panel has nothing to fetch anew before
    // showing it.
    bool AboutToShow(int) { return false; }
    // Replies with two lists: the menus that need an update, which is empty for the same reason,
    // and the ids that are unknown.
    QList<int> AboutToShowGroup(const QList<int>& ids, QList<int>& unknown) {
        for (const int id : ids)
            if (!m_item->hasEntry(id))
                unknown << id;
        return {};
    }

signals:
    void LayoutUpdated(uint revision, int parent);

private:
    // Can stay constant only while the entry and its shortcut do. A menu that changed would need a
    // higher number and LayoutUpdated, or panels would keep what they have read.
    static constexpr uint revision = 1;
    StatusNotifierItem* m_item;
};

} // namespace

// The pictures are made once here and then handed out as they are on each read. The process id
// keeps the service name apart from that of other programs: process 4321 gets
// org.kde.StatusNotifierItem-4321-1.
StatusNotifierItem::StatusNotifierItem(const QImage& icon, const QString& toolTip, const QString& entry,
                                       const QKeySequence& key)
    : m_icon(pixmaps(icon)),
      m_toolTip(toolTip),
      m_entry(entry),
      m_key(key),
      m_serviceName(QString("org.kde.StatusNotifierItem-%1-1").arg(::getpid())) {
    // QtDBus can only send or receive a custom type that is registered. The lists need their own
    // registration beside their elements, and the nested list of strings serves the shortcut
    // property.
    qDBusRegisterMetaType<StatusIconPixmap>();
    qDBusRegisterMetaType<StatusIconPixmaps>();
    qDBusRegisterMetaType<StatusToolTip>();
    qDBusRegisterMetaType<StatusMenuLayout>();
    qDBusRegisterMetaType<StatusMenuItem>();
    qDBusRegisterMetaType<StatusMenuItems>();
    qDBusRegisterMetaType<StatusMenuEvent>();
    qDBusRegisterMetaType<StatusMenuEvents>();
    qDBusRegisterMetaType<QList<QStringList>>();
    // Adaptors have to be children of the object that they speak for: ExportAdaptors finds them
    // there, and the parent deletes them.
    new ItemAdaptor(this);
    new MenuAdaptor(this);
}

StatusNotifierItem::~StatusNotifierItem() {
    if (!m_isRegistered)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterObject(itemPath);
    bus.unregisterObject(menuPath);
    bus.unregisterService(m_serviceName);
}

void StatusNotifierItem::announce() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The objects are exported before the name is taken, so whoever sees the name finds them in
    // place. Once done this holds across restarts of the watcher, and later calls only repeat the
    // message below.
    if (!m_isRegistered) {
        // Both paths lead to the same object, which carries both interfaces.
        m_isRegistered = bus.registerObject(itemPath, this, QDBusConnection::ExportAdaptors) &&
                         bus.registerObject(menuPath, this, QDBusConnection::ExportAdaptors) &&
                         bus.registerService(m_serviceName);
        if (!m_isRegistered)
            return;
    }
    auto call = QDBusMessage::createMethodCall(watcher, "/StatusNotifierWatcher", watcher,
                                               "RegisterStatusNotifierItem");
    call << m_serviceName;
    // The reply is not awaited; whether a panel shows the item is for the caller to ask.
    bus.asyncCall(call);
}

// Depth 0 asks for the node alone, and any other value, such as -1 for the whole tree, brings the
// entry too, as the menu is one level deep. So layout(0, -1, {}) is the root with one child, and
// layout(1, -1, {}) the entry with none.
StatusMenuLayout StatusNotifierItem::layout(int id, int depth, const QStringList& names) const {
    StatusMenuLayout layout{id, entryProperties(id, names), {}};
    if (id == rootId && depth != 0)
        layout.children << QVariant::fromValue(
            StatusMenuLayout{entryId, entryProperties(entryId, names), {}});
    return layout;
}

// The root only says that it has a submenu; an id that is neither root nor entry yields an empty
// map.
QVariantMap StatusNotifierItem::entryProperties(int id, const QStringList& names) const {
    if (id == rootId)
        return only({{"children-display", "submenu"}}, names);
    if (id != entryId)
        return {};
    QVariantMap properties{{"label", m_entry}, {"enabled", true}, {"visible", true}};
    // The protocol wants a list of key combinations, each a list of strings, so Ctrl+V is sent as
    // one list within another: "Control", "v". Without a shortcut the property is absent rather
    // than empty.
    if (const QStringList parts = shortcutParts(m_key); !parts.isEmpty())
        properties["shortcut"] = QVariant::fromValue(QList<QStringList>{parts});
    return only(properties, names);
}

// Panels also report hovering, opening and closing, which pass here without effect.
void StatusNotifierItem::menuEvent(int id, const QString& eventId) {
    if (id == entryId && eventId == "clicked")
        emit chosen();
}

#include "StatusNotifierItem.moc"
