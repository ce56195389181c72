#pragma once

#include "framework/IslandTool.h"
#include "tools/home/HomeEngines.h"
#include "tools/home/HomeLayout.h"

#include <QPointer>

class Preferences;
class ToolRegistry;

/// The first tab: a layout of widgets over the other tools' engines, and the editing of that layout.
class HomeTool : public IslandTool {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tools come from the catalogue")

public:
    using Widget = HomeWidget;
    using WidgetSize = ::WidgetSize;
    using Placement = ::Placement;

    HomeTool(const QList<IslandTool*>& sources, Preferences& preferences);
    ~HomeTool() override;

    double islandHeight() const override { return 336; }
    bool keepsIslandOpen() const override { return m_isEditing; }
    View expandedView() const override { return View::of("Home/HomeView", this); }
    void prepareExpandedView(double pixelRatio) const override;

    const HomeEngines& engines() const { return m_engines; }
    void setRegistry(ToolRegistry* registry);
    /// Opens the widget's source tool, with the way back to Home.
    void open(Widget widget);

    static QList<Placement> defaultLayout();
    const QList<Placement>& layout() const { return m_layout; }
    const QList<Placement>& shownLayout() const { return m_isEditing ? m_draft : m_layout; }

    bool isEditing() const { return m_isEditing; }
    void startEditing();
    /// Keeps and stores the draft; there is no cancelling.
    void finishEditing();

    // These work on the draft.
    const QList<Placement>& draft() const { return m_draft; }
    void setDraft(const QList<Placement>& draft);
    QList<Widget> addable() const;
    void add(Widget widget);
    void remove(Widget widget);
    void resize(Widget widget, WidgetSize to);
    void move(Widget widget, int by);
    /// Dragged down it lands after its target, dragged up before it.
    void moveDraft(Widget dragged, Widget onto);

    std::optional<Widget> draggingID() const { return m_draggingID; }
    void setDraggingID(std::optional<Widget> widget);

signals:
    /// Of the layout or its editing; `changed` also relays the engines.
    void layoutChanged();

private:
    qsizetype draftIndex(Widget widget) const;

    const HomeEngines m_engines;
    Preferences& m_preferences;
    QPointer<ToolRegistry> m_registry;
    QList<Placement> m_layout;
    QList<Placement> m_draft;
    bool m_isEditing = false;
    std::optional<Widget> m_draggingID;
};
