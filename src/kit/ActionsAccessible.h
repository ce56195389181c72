#pragma once

#include <QAccessibleObject>

class QQuickItem;

/// What assistive tools see of an item with actions of its own beside being pressed, which Qt Quick's
/// accessible items cannot offer: an item that declares the property `accessibleActions` (their names) and
/// the signal `accessibleAction(string name)`. Its role, name, description and press come from its
/// `Accessible` properties.
class ActionsAccessible final : public QAccessibleObject, public QAccessibleActionInterface {
public:
    /// Before the first view is made.
    static void install();

    explicit ActionsAccessible(QQuickItem* item);

    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QWindow* window() const override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QRect rect() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    QString localizedActionName(const QString& name) const override;
    QString localizedActionDescription(const QString& name) const override;

private:
    QQuickItem* item() const;
    /// The object that holds the item's `Accessible` properties.
    QObject* attached() const;
    QStringList ownActions() const;
    QList<QAccessibleInterface*> children() const;
};
