#pragma once

#include "tools/home/HomeTool.h"

#include <QPointF>

/// Home's layout as its page needs it, with widgets and sizes named by their positions among the cases.
class HomePage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(HomeTool* tool READ tool WRITE setTool NOTIFY changed)
    Q_PROPERTY(bool isEditing READ isEditing NOTIFY changed)
    Q_PROPERTY(bool isDragging READ isDragging NOTIFY changed)
    /// Maps of `id`, `title`, `symbol`, `color`, `size`, `frame` and `isDragged`.
    Q_PROPERTY(QVariantList cells READ cells NOTIFY changed)
    /// The height of the view that shows the cells, and whether the page has been shown. Until it has, the
    /// cells whose top lies at or below the view's bottom are left out of `cells`, so that they hold back
    /// none of its first frame; the first row always shows.
    Q_PROPERTY(double viewHeight READ viewHeight WRITE setViewHeight NOTIFY changed)
    Q_PROPERTY(bool isShown READ isShown WRITE setShown NOTIFY changed)
    Q_PROPERTY(double gridHeight READ gridHeight NOTIFY changed)
    /// Maps of `id` and `title`; none outside editing.
    Q_PROPERTY(QVariantList addable READ addable NOTIFY changed)

public:
    HomeTool* tool() const { return m_tool; }
    void setTool(HomeTool* tool);
    bool isEditing() const { return m_tool && m_tool->isEditing(); }
    bool isDragging() const { return m_tool && m_tool->draggingID(); }
    QVariantList cells() const;
    double viewHeight() const { return m_viewHeight; }
    void setViewHeight(double height);
    bool isShown() const { return m_isShown; }
    void setShown(bool shown);
    double gridHeight() const;
    QVariantList addable() const;
    Q_INVOKABLE static QString dateText(const QDateTime& date) { return Dates::format(date, "EEE, d MMM"); }

    Q_INVOKABLE void open(int widget) { m_tool->open(HomeWidget(widget)); }
    Q_INVOKABLE void startEditing() { m_tool->startEditing(); }
    /// Also for when the page goes away, edited or not.
    Q_INVOKABLE void finishEditing();
    Q_INVOKABLE void reset() { m_tool->setDraft(HomeTool::defaultLayout()); }
    Q_INVOKABLE void add(int widget) { m_tool->add(HomeWidget(widget)); }
    Q_INVOKABLE void remove(int widget) { m_tool->remove(HomeWidget(widget)); }
    Q_INVOKABLE void resize(int widget, int size) { m_tool->resize(HomeWidget(widget), WidgetSize(size)); }
    Q_INVOKABLE void move(int widget, int by) { m_tool->move(HomeWidget(widget), by); }

    /// The widget is dragged to a point of the grid; it takes the place of each other one that it enters.
    Q_INVOKABLE void drag(int widget, QPointF point);
    Q_INVOKABLE void endDrag() { m_tool->setDraggingID(std::nullopt); }

signals:
    void changed();

private:
    std::optional<HomeWidget> widgetAt(QPointF point) const;

    HomeTool* m_tool = nullptr;
    std::optional<HomeWidget> m_underPointer;
    double m_viewHeight = qInf();
    bool m_isShown = false;
};
