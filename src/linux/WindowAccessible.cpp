#include "linux/WindowAccessible.h"

#include <QAccessibleObject>
#include <QGuiApplication>
#include <QHash>
#include <QWindow>

namespace {

struct Description {
    AccessibleEntry self;
    std::optional<AccessibleEntry> entry;
};

QHash<const QObject*, Description>& descriptions() {
    static QHash<const QObject*, Description> described;
    return described;
}

/// The action of pressing an entry, for both the window and its entry.
class Pressable : public QAccessibleActionInterface {
public:
    explicit Pressable(const AccessibleEntry& entry) : m_entry(entry) {}

    QStringList actionNames() const override {
        return m_entry.press ? QStringList(pressAction()) : QStringList();
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && m_entry.press)
            m_entry.press();
    }
    QStringList keyBindingsForAction(const QString&) const override {
        return m_entry.accelerator.isEmpty() ? QStringList() : QStringList(m_entry.accelerator);
    }

protected:
    AccessibleEntry m_entry;
};

class EntryInterface : public QAccessibleInterface, public Pressable {
public:
    EntryInterface(QWindow* window, const AccessibleEntry& entry) : Pressable(entry), m_window(window) {}

    bool isValid() const override { return m_window; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_window; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_window); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return m_entry.name;
        return kind == QAccessible::Accelerator ? m_entry.accelerator : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return m_window ? m_window->geometry() : QRect(); }
    QAccessible::Role role() const override { return m_entry.role; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.invisible = !m_window || !m_window->isVisible();
        // Readers ignore the focus moving to an entry that does not say it has it.
        state.focused = !state.invisible && m_entry.hasFocus && m_entry.hasFocus();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

private:
    QPointer<QWindow> m_window;
};

class WindowInterface : public QAccessibleObject, public Pressable {
public:
    WindowInterface(QWindow* window, const Description& description)
        : QAccessibleObject(window), Pressable(description.self), m_description(description) {
        if (m_description.entry)
            m_entryId =
                QAccessible::registerAccessibleInterface(new EntryInterface(window, *m_description.entry));
    }
    ~WindowInterface() override {
        if (m_entryId)
            QAccessible::deleteAccessibleInterface(m_entryId);
    }

    QWindow* window() const override { return static_cast<QWindow*>(object()); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && m_entryId ? QAccessible::accessibleInterface(m_entryId) : nullptr;
    }
    int childCount() const override { return m_entryId ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child == this->child(0) ? 0 : -1;
    }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? m_description.self.name : QString();
    }
    QRect rect() const override { return window()->geometry(); }
    QAccessible::Role role() const override { return m_description.self.role; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !window()->isVisible();
        state.active = window()->isActive();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface && m_description.self.press
                   ? static_cast<QAccessibleActionInterface*>(this)
                   : nullptr;
    }

private:
    Description m_description;
    QAccessible::Id m_entryId = 0;
};

QAccessibleInterface* describedWindow(const QString&, QObject* object) {
    const auto found = descriptions().constFind(object);
    return found == descriptions().cend() ? nullptr
                                          : new WindowInterface(static_cast<QWindow*>(object), *found);
}

} // namespace

void describeWindow(QWindow* window, AccessibleEntry self, std::optional<AccessibleEntry> entry) {
    static const bool isInstalled = [] {
        QAccessible::installFactory(describedWindow);
        return true;
    }();
    Q_UNUSED(isInstalled);
    descriptions().insert(window, {std::move(self), std::move(entry)});
    QObject::connect(window, &QObject::destroyed, [window] { descriptions().remove(window); });
}
