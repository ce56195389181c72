#pragma once

#include <QAccessible>

#include <functional>
#include <optional>

class QWindow;

/// What a reader of the screen is told of a window that Qt has no description of, or of its one entry.
struct AccessibleEntry {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString accelerator;
    /// Pressing it, where it can be pressed.
    std::function<void()> press;
    /// Whether it has the focus, for an entry that takes it without a widget of Qt's.
    std::function<bool()> hasFocus;
};

/// Describes a window of ours that draws itself, and its one entry if it has one, to assistive technology.
void describeWindow(QWindow* window, AccessibleEntry self, std::optional<AccessibleEntry> entry = {});
