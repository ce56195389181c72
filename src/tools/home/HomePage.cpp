/*
 * Turns the home tool's layout into what the page draws, and drags into changes of the tool's
 * draft. The layout is packed anew for each question about cells, height or the widget at a point,
 * so no frames are kept that could go stale. Changes come back through the tool's `layoutChanged`,
 * which is passed on as `changed` and makes bindings read the properties again.
 */
#include "tools/home/HomePage.h"

#include "core/Assign.h"
#include "tools/home/HomeGrid.h"
#include "tools/notes/NotesTool.h"

#include <algorithm>

namespace {

HomeGrid::Packing packing(const HomeTool* tool) {
    constexpr double pageWidth = 556;
    return tool ? HomeGrid::pack(tool->shownLayout(), pageWidth) : HomeGrid::Packing();
}

} // namespace

void HomePage::setTool(HomeTool* tool) {
    m_tool = tool;
    if (!tool)
        return;
    if (NotesTool* notes = tool->engines().notes)
        notes->refreshDay();
    connect(tool, &HomeTool::layoutChanged, this, &HomePage::changed);
    emit changed();
}

QVariantList HomePage::cells() const {
    QVariantList cells;
    // At least 1, so that the first row, whose top is 0, passes even while the view has no height.
    // At a height of 100 the rows at 0 and 92 are kept and the one at 184 is left out.
    const double fold = m_isShown ? qInf() : std::max(1.0, m_viewHeight);
    for (const auto& [placement, frame] : packing(m_tool).cells) {
        if (frame.top() >= fold)
            continue;
        const WidgetKind kind = WidgetKind::of(placement.widget);
        cells << QVariantMap{{"id", int(placement.widget)},
                             {"title", kind.title},
                             {"symbol", kind.symbol},
                             {"color", kind.color},
                             {"size", int(placement.size)},
                             {"frame", frame},
                             {"isDragged", m_tool->draggingID() == placement.widget}};
    }
    return cells;
}

void HomePage::setViewHeight(double height) {
    if (assign(m_viewHeight, height))
        emit changed();
}

void HomePage::setShown(bool shown) {
    if (assign(m_isShown, shown))
        emit changed();
}

double HomePage::gridHeight() const {
    return qMax(HomeGrid::rowHeight, packing(m_tool).height);
}

QVariantList HomePage::addable() const {
    QVariantList kinds;
    if (isEditing())
        for (const HomeWidget widget : m_tool->addable())
            kinds << QVariantMap{{"id", int(widget)}, {"title", WidgetKind::of(widget).title}};
    return kinds;
}

void HomePage::finishEditing() {
    // Outside editing, the tool would still copy whatever its draft last held over the layout and
    // store it.
    if (isEditing())
        m_tool->finishEditing();
}

void HomePage::drag(int widget, QPointF point) {
    const auto dragged = HomeWidget(widget);
    // Must be compared before `setDraggingID` makes the two equal. A new drag counts as starting
    // over its own widget, so that one is not taken as entered.
    if (m_tool->draggingID() != dragged)
        m_underPointer = dragged;
    m_tool->setDraggingID(dragged);
    if (const auto target = widgetAt(point); target && target != m_underPointer)
        m_tool->moveDraft(dragged, *target);
    // What the new packing brings under the pointer was not entered, or two widgets would swap without end.
    m_underPointer = widgetAt(point);
}

std::optional<HomeWidget> HomePage::widgetAt(QPointF point) const {
    for (const auto& [placement, frame] : packing(m_tool).cells)
        if (frame.contains(point))
            return placement.widget;
    return std::nullopt;
}
