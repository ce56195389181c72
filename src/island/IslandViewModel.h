#pragma once

#include "framework/IslandMood.h"
#include "island/AnimatedFrame.h"
#include "island/IslandLinks.h"
#include "island/NavigationModel.h"

struct Services;

/// What the island's root view shows and does. Tools announce many changes; it passes on only those that the
/// island's own views can see.
class IslandViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The island's controller makes it")
    Q_PROPERTY(AnimatedFrame* animatedFrame READ animatedFrame CONSTANT)
    Q_PROPERTY(NavigationModel* navigation READ navigation CONSTANT)
    Q_PROPERTY(QSizeF notch READ notch CONSTANT)
    Q_PROPERTY(bool isExpanded READ isExpanded NOTIFY changed)
    /// Whether the open island's content is to exist. It comes a moment after the island begins to open, and
    /// goes as it closes.
    Q_PROPERTY(bool buildsContent READ buildsContent NOTIFY changed)
    Q_PROPERTY(bool isBlurred READ isBlurred NOTIFY changed)
    Q_PROPERTY(QSizeF expandedSize READ expandedSize NOTIFY changed)
    Q_PROPERTY(QSizeF closedSize READ closedSize NOTIFY changed)
    /// The message, the pinned note or the wings; none while the island is open or plain.
    Q_PROPERTY(View closedView READ closedView NOTIFY changed)
    Q_PROPERTY(View compactView READ compactView NOTIFY changed)
    Q_PROPERTY(int mood READ mood NOTIFY changed)
    /// The `burstID` of the celebration that is showing, else 0.
    Q_PROPERTY(int burst READ burst NOTIFY changed)

public:
    IslandViewModel(IslandLayout layout, ToolRegistry& registry, const Services& services, IslandLinks links);

    AnimatedFrame* animatedFrame() { return &m_animatedFrame; }
    NavigationModel* navigation() { return &m_navigation; }
    QSizeF notch() const { return m_layout.notch; }
    /// The frame of the present state, where the animation will end.
    IslandFrame frame() const { return isExpanded() ? m_shown.expanded : m_shown.closed; }

    bool isExpanded() const { return m_isExpanded; }
    void setExpanded(bool expanded);
    bool buildsContent() const { return m_buildsContent; }
    void buildContent();
    bool isBlurred() const { return m_isBlurred; }
    void setBlurred(bool blurred);

    QSizeF expandedSize() const { return m_shown.expanded.size; }
    QSizeF closedSize() const { return m_shown.closed.size; }
    View closedView() const { return m_shown.closedView; }
    View compactView() const { return m_shown.compactView; }
    int mood() const { return int(m_shown.mood); }
    int burst() const { return m_shown.burst; }

    Q_INVOKABLE void tap();
    Q_INVOKABLE bool drop(const QList<QUrl>& urls);
    Q_INVOKABLE void openNote();
    Q_INVOKABLE void copyNote();
    Q_INVOKABLE void unpinNote();

signals:
    void changed();
    void toggleRequested();

private:
    struct Shown {
        bool isExpanded = false;
        IslandFrame expanded, closed;
        View closedView, compactView;
        IslandMood mood = IslandMood::idle;
        int burst = 0;
        bool operator==(const Shown&) const = default;
    };

    Shown current();
    View closedContent(bool hasWings);
    void refresh();

    const IslandLayout m_layout;
    ToolRegistry& m_registry;
    const Services& m_services;
    const IslandLinks m_links;
    bool m_isExpanded = false;
    bool m_buildsContent = false;
    bool m_isBlurred = false;
    Shown m_shown;
    NavigationModel m_navigation;
    AnimatedFrame m_animatedFrame;
};
