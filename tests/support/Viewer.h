#pragma once

#include <QQuickItem>
#include <QQuickWindow>

/// Reads and works a window as a user would, finding things by their accessible names.
class Viewer {
public:
    explicit Viewer(QQuickWindow& window) : m_window(window) {}

    /// The names of everything visible, once the window has been laid out and drawn.
    QStringList names() const;
    bool shows(const QString& name) const { return names().contains(name); }
    /// The first visible item of that name, or null.
    QQuickItem* find(const QString& name) const;

    /// Of the longest text that an editor or a selectable text of the window lays out at once.
    qsizetype longestText() const;

    void click(const QString& name, Qt::MouseButton button = Qt::LeftButton) const;
    void hover(const QString& name) const;
    /// Into whatever has the focus; a line feed is the Return key.
    void type(const QString& text) const;
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;

    /// Draws the window. With TAVRIN_PICTURES naming a folder, a named picture is saved there too.
    QImage picture(const QString& name = {}) const;

private:
    QList<std::pair<QString, QQuickItem*>> visibleItems() const;
    std::optional<QPoint> centreOf(const QString& name) const;

    QQuickWindow& m_window;
};
