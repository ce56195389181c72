/*
 * Keeps Home's layout of widgets, stores it and lets it be edited. `startEditing` copies
 * `m_layout` to `m_draft`, the edits change only that copy, and `finishEditing` puts it back and
 * saves it. Edits find a widget by its kind, which relies on each kind appearing at most once.
 * `layoutChanged` also sets off `changed`, as do the engines behind the widgets.
 */
#include "tools/home/HomeTool.h"

#include "core/Assign.h"
#include "core/Persist.h"
#include "framework/ToolRegistry.h"
#include "kit/Symbols.h"
#include "tools/home/WidgetSymbol.h"

namespace {

constexpr auto layoutKey = "tavrin.home.layout.v1";

QList<HomeWidget> allWidgets() {
    QList<HomeWidget> widgets;
    // The number of JSON names serves as the number of kinds, so the names must match the cases
    // one for one.
    for (size_t i = 0; i < jsonNames(HomeWidget{}).size(); ++i)
        widgets << HomeWidget(i);
    return widgets;
}

} // namespace

HomeTool::HomeTool(const QList<IslandTool*>& sources, Preferences& preferences)
    : IslandTool("home", "Home", "house", "Home"), m_engines(sources), m_preferences(preferences) {
    // If a stored layout names a kind twice, the first one wins. A stored empty list stays empty,
    // as the default only steps in when nothing was loaded.
    for (const Placement& stored :
         Persist::load<QList<Placement>>(preferences, layoutKey).value_or(defaultLayout()))
        if (std::ranges::count(m_layout, stored.widget, &Placement::widget) == 0)
            m_layout << stored;

    connect(this, &HomeTool::layoutChanged, this, &IslandTool::changed);
    // Covers all kinds, not just those in the layout, so adding a widget later needs no new
    // connection. An engine can stand behind several kinds, as `time` does for up next and clocks;
    // the unique connection keeps its change from being signalled twice.
    for (const Widget widget : allWidgets())
        for (const IslandTool* engine : m_engines.behind(widget))
            connect(engine, &IslandTool::changed, this, &IslandTool::changed, Qt::UniqueConnection);
}

HomeTool::~HomeTool() = default;

// Each widget's header shows its kind's symbol.
void HomeTool::prepareExpandedView(double pixelRatio) const {
    for (const Placement& placement : m_layout)
        Symbols::prepare(WidgetKind::of(placement.widget).symbol, WidgetSymbol::size, WidgetSymbol::weight,
                         pixelRatio);
}

void HomeTool::setRegistry(ToolRegistry* registry) {
    m_registry = registry;
}

void HomeTool::open(Widget widget) {
    // Without a registry, or without the source tool in it, a click does nothing.
    if (const IslandTool* tool = m_registry ? m_registry->tool(WidgetKind::of(widget).sourceToolID) : nullptr)
        m_registry->open(*tool, ToolRegistry::BackTarget::home);
}

// The small widgets come in pairs, so this packs into five full rows.
QList<Placement> HomeTool::defaultLayout() {
    using enum HomeWidget;
    using enum ::WidgetSize;
    return {{nowPlaying, medium}, {upNext, small}, {battery, small},  {aiUsage, medium},
            {todos, medium},      {shelf, small},  {clipboard, small}};
}

void HomeTool::startEditing() {
    m_draft = m_layout;
    m_isEditing = true;
    emit layoutChanged();
}

void HomeTool::finishEditing() {
    m_layout = m_draft;
    Persist::save(m_preferences, m_layout, layoutKey);
    // Editing and dragging end before the signal, so that its listeners find the final state.
    m_isEditing = false;
    m_draggingID.reset();
    emit layoutChanged();
}

void HomeTool::setDraft(const QList<Placement>& draft) {
    if (assign(m_draft, draft))
        emit layoutChanged();
}

QList<HomeWidget> HomeTool::addable() const {
    QList<Widget> widgets = allWidgets();
    widgets.removeIf([this](Widget widget) { return draftIndex(widget) >= 0; });
    return widgets;
}

void HomeTool::add(Widget widget) {
    if (draftIndex(widget) < 0)
        setDraft(m_draft + QList{Placement{widget, WidgetKind::of(widget).sizeWhenAdded}});
}

void HomeTool::remove(Widget widget) {
    if (m_draft.removeIf([widget](const Placement& placement) { return placement.widget == widget; }) > 0)
        emit layoutChanged();
}

void HomeTool::resize(Widget widget, WidgetSize to) {
    if (const qsizetype i = draftIndex(widget); i >= 0 && assign(m_draft[i].size, to))
        emit layoutChanged();
}

void HomeTool::move(Widget widget, int by) {
    const qsizetype from = draftIndex(widget), to = from + by;
    // A widget at either end stays put: in a draft of three, moving the last by 1 gives position
    // 3, which is refused.
    if (from < 0 || to < 0 || to >= m_draft.size())
        return;
    m_draft.swapItemsAt(from, to);
    emit layoutChanged();
}

void HomeTool::moveDraft(Widget dragged, Widget onto) {
    const qsizetype from = draftIndex(dragged), to = draftIndex(onto);
    if (from < 0 || to < 0 || from == to)
        return;
    // Shifts the widgets in between instead of swapping two: with A, B, C, D, dragging A onto C
    // gives B, C, A, D.
    m_draft.move(from, to);
    emit layoutChanged();
}

void HomeTool::setDraggingID(std::optional<Widget> widget) {
    if (assign(m_draggingID, widget))
        emit layoutChanged();
}

qsizetype HomeTool::draftIndex(Widget widget) const {
    const auto found = std::ranges::find(m_draft, widget, &Placement::widget);
    return found == m_draft.end() ? -1 : found - m_draft.begin();
}
