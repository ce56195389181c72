/*
 * Gives Qt's accessibility an interface of its own for items that declare named actions. `create`
 * is the factory that picks those items out; each interface then reads the item and its attached
 * `Accessible` object anew at every question, and keeps no copy. Parent and children are found by
 * walking the item tree past items that have no interface. Actions go back to QML as signals.
 */
#include "kit/ActionsAccessible.h"

#include <QJSValue>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

constexpr auto namesProperty = "accessibleActions";

// Null leaves the object to the other factories, so ordinary items keep Qt Quick's own interface.
QAccessibleInterface* create(const QString&, QObject* object) {
    // Asked as the item is made, before its own properties exist, and again once they do.
    if (!object || !object->isQuickItemType() || object->metaObject()->indexOfProperty(namesProperty) < 0)
        return nullptr;
    return new ActionsAccessible(static_cast<QQuickItem*>(object));
}

/// The nearest accessible items below, as Qt Quick counts them.
void collect(const QQuickItem& item, QList<QAccessibleInterface*>& found) {
    // An item without an interface is replaced by its accessible descendants, so that they are not
    // lost to the tree. `parent` skips the same items on the way up.
    for (QQuickItem* child : item.childItems()) {
        if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(child))
            found << accessible;
        else
            collect(*child, found);
    }
}

} // namespace

void ActionsAccessible::install() {
    QAccessible::installFactory(create);
}

ActionsAccessible::ActionsAccessible(QQuickItem* item) : QAccessibleObject(item) {}

QQuickItem* ActionsAccessible::item() const {
    return static_cast<QQuickItem*>(object());
}

// The attached object is a child of the item and is known here by its class name alone. Null if
// the item uses no `Accessible` properties; callers must allow for that.
QObject* ActionsAccessible::attached() const {
    for (QObject* child : object()->children())
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return child;
    return nullptr;
}

QStringList ActionsAccessible::ownActions() const {
    QVariant names = object()->property(namesProperty);
    // A QML `var` property can hold its array as a `QJSValue`, which has to become a plain variant
    // before it can turn into a list of strings.
    if (names.metaType() == QMetaType::fromType<QJSValue>())
        names = names.value<QJSValue>().toVariant();
    return names.toStringList();
}

QAccessibleInterface* ActionsAccessible::parent() const {
    QQuickWindow* window = item()->window();
    for (QQuickItem* above = item()->parentItem(); above; above = above->parentItem()) {
        // Tested before the content item is asked for an interface, so that top items have the
        // window itself as their parent.
        if (window && above == window->contentItem())
            return QAccessible::queryAccessibleInterface(window);
        if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(above))
            return accessible;
    }
    return nullptr;
}

QList<QAccessibleInterface*> ActionsAccessible::children() const {
    QList<QAccessibleInterface*> found;
    collect(*item(), found);
    return found;
}

QAccessibleInterface* ActionsAccessible::child(int index) const {
    // An index out of range gives null. The list is built anew at each call, so an index holds
    // only while the item tree stays as it is.
    return children().value(index);
}

int ActionsAccessible::childCount() const {
    return int(children().size());
}

int ActionsAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return int(children().indexOf(child));
}

QWindow* ActionsAccessible::window() const {
    return item()->window();
}

QString ActionsAccessible::text(QAccessible::Text kind) const {
    QObject* properties = attached();
    if (!properties)
        return {};
    switch (kind) {
    case QAccessible::Name:
        return properties->property("name").toString();
    case QAccessible::Description:
        return properties->property("description").toString();
    default:
        return {};
    }
}

QAccessible::Role ActionsAccessible::role() const {
    QObject* properties = attached();
    // An item without `Accessible` properties counts as a button.
    return properties ? QAccessible::Role(properties->property("role").toInt()) : QAccessible::Button;
}

QAccessible::State ActionsAccessible::state() const {
    QAccessible::State state;
    const QQuickItem& item = *this->item();
    state.invisible = !item.isVisible();
    state.offscreen = !item.window() || !item.isVisible();
    state.disabled = !item.isEnabled();
    if (QObject* properties = attached()) {
        state.focusable = properties->property("focusable").toBool();
        state.focused = properties->property("focused").toBool();
        state.pressed = properties->property("pressed").toBool();
    }
    return state;
}

QRect ActionsAccessible::rect() const {
    if (!item()->window())
        return {};
    // Mapping the whole box, not just its corner, brings in any scale of the item or of those
    // above it.
    const QRectF box = item()->mapRectToScene(item()->boundingRect());
    return {item()->window()->mapToGlobal(box.topLeft().toPoint()), box.size().toSize()};
}

void* ActionsAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The cast must come before the pointer turns into `void*`: the action interface is the second
    // base and does not start where the object does.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList ActionsAccessible::actionNames() const {
    // Press is listed even if the item declares no names.
    return QStringList{pressAction()} + ownActions();
}

void ActionsAccessible::doAction(const QString& name) {
    if (name == pressAction()) {
        if (QObject* properties = attached())
            QMetaObject::invokeMethod(properties, "pressAction");
    } else if (ownActions().contains(name)) {
        // The name goes to QML as it was declared, and a name no longer in the list is ignored.
        QMetaObject::invokeMethod(object(), "accessibleAction", Q_ARG(QString, name));
    }
}

QString ActionsAccessible::localizedActionName(const QString& name) const {
    // The item's own names are shown as they are, so they must already be in the user's language.
    return name == pressAction() ? QAccessibleActionInterface::localizedActionName(name) : name;
}

QString ActionsAccessible::localizedActionDescription(const QString& name) const {
    return name == pressAction() ? QAccessibleActionInterface::localizedActionDescription(name) : name;
}
