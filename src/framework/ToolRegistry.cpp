/*
 * Keeps the selection, the favourites and the state of the tool grid, and derives from them and
 * the tools what the island shows. The compact tool, the mood and the layout are worked out anew
 * at each call, so nothing has to be kept in step. Changes of tools, pins and celebrations are
 * passed on as the registry's own `changed`, on which observers read again. A repeating timer
 * moves the turn among ambient tools.
 */
#include "framework/ToolRegistry.h"

#include "core/Assign.h"
#include "core/Preferences.h"
#include "framework/Celebrations.h"
#include "framework/NotchPins.h"

namespace {

constexpr auto favouritesKey = "tavrin.favourites.v4";
constexpr int tabLimit = 10;
constexpr auto turnLength = 8s;
/// An ambient tool this urgent keeps the closed island to itself.
constexpr int urgentPriority = 15;

} // namespace

ToolRegistry::ToolRegistry(Catalog catalog, Clock& clock, Preferences& preferences,
                           Celebrations& celebrations, NotchPins& pins)
    : m_catalog(std::move(catalog)),
      m_clock(clock),
      m_preferences(preferences),
      m_celebrations(celebrations) {
    m_favouriteIDs = chosenIDs();
    // Without a home tool the first favourite is selected, or else the first tool. The fallback is
    // evaluated even when it is not used, so the catalogue must hold at least one tool. Home
    // leaves the favourites afterwards because the layout places it separately.
    m_selectedID = tool(homeID()) ? homeID() : m_favouriteIDs.value(0, tools().first()->id());
    m_favouriteIDs.removeAll(homeID());

    for (IslandTool* tool : tools())
        connect(tool, &IslandTool::changed, this, &ToolRegistry::changed);
    connect(&celebrations, &Celebrations::changed, this, &ToolRegistry::changed);
    connect(&pins, &NotchPins::changed, this, &ToolRegistry::changed);
    m_turnTimer = clock.repeat(turnLength, [this] { takeTurn(); });
}

IslandTool* ToolRegistry::tool(const QString& id) const {
    const auto found = std::ranges::find(tools(), id, &IslandTool::id);
    return found == tools().end() ? nullptr : *found;
}

QString ToolRegistry::tabLabel(const IslandTool& tool) const {
    return m_catalog.tabLabels.value(tool.id(), tool.name());
}

void ToolRegistry::setSelectedID(const QString& id) {
    if (assign(m_selectedID, id))
        emit changed();
}

void ToolRegistry::setShowingAllTools(bool showing) {
    m_showingAllTools = showing;
    // The grid is not a page opened from somewhere, so an earlier way back no longer applies.
    if (showing)
        m_backTarget.reset();
    emit changed();
}

void ToolRegistry::setBackTarget(std::optional<BackTarget> target) {
    if (assign(m_backTarget, target))
        emit changed();
}

void ToolRegistry::setAllToolsQuery(const QString& query) {
    if (assign(m_allToolsQuery, query))
        emit changed();
}

IslandTool& ToolRegistry::selectedTool() const {
    IslandTool* selected = tool(m_selectedID);
    // An id that matches no tool falls back to the first one, so callers always get a tool.
    return selected ? *selected : *tools().first();
}

IslandTool* ToolRegistry::compactTool() const {
    IslandTool* best = nullptr;
    // The comparison is strict, so among equal priorities the earlier tool wins.
    for (IslandTool* tool : tools())
        if (tool->compactView() && (!best || best->compactPriority() < tool->compactPriority()))
            best = tool;
    // A tool that is not ambient never shares its place.
    if (!best || !best->isAmbient())
        return best;

    const QList<IslandTool*> ambient = ambientTools();
    const auto isUrgent = [](const IslandTool* tool) { return tool->compactPriority() >= urgentPriority; };
    // `best` is itself in the list, so the division is never by zero. If any ambient tool is
    // urgent, `best` is too, since it has the highest priority. Otherwise the turn decides: with
    // three tools, index 4 picks the second.
    return std::ranges::any_of(ambient, isUrgent) ? best : ambient[m_turnIndex % ambient.size()];
}

IslandMood ToolRegistry::mood() const {
    using enum IslandMood;
    if (m_celebrations.isCelebrating())
        return celebrating;
    // The order is the precedence: one alert tool outweighs several focused ones. A tool that asks
    // for idle or sleepy has no effect.
    for (const IslandMood mood : {celebrating, alert, focused, grooving})
        if (std::ranges::any_of(tools(), [mood](const IslandTool* tool) { return tool->mood() == mood; }))
            return mood;
    const int hour = m_clock.now().time().hour();
    // Idle lasts from 6:00 to 22:59.
    return hour >= 6 && hour <= 22 ? idle : sleepy;
}

TabLayout ToolRegistry::layout() const {
    return TabLayout::make(ids(), homeID(), m_favouriteIDs, tabLimit);
}

QList<IslandTool*> ToolRegistry::visibleTabs() const {
    QList<IslandTool*> tabs;
    for (const QString& id : layout().tabs)
        tabs << tool(id);
    return tabs;
}

void ToolRegistry::open(const IslandTool& tool, std::optional<BackTarget> from) {
    m_selectedID = tool.id();
    m_showingAllTools = false;
    // Opening a tool without an origin also clears an older way back.
    m_backTarget = from;
    if (from == BackTarget::allTools)
        m_lastGridToolID = tool.id();
    emit changed();
}

void ToolRegistry::toggleFavourite(const IslandTool& tool) {
    if (tool.id() == homeID())
        return;
    // When nothing could be removed, the tool is being added. The list is then rebuilt in
    // catalogue order: with tools a, b, c, d and favourites d, b, adding c gives b, c, d.
    if (!m_favouriteIDs.removeOne(tool.id())) {
        QStringList starred = ids();
        starred.removeIf([&](const QString& id) { return id != tool.id() && !m_favouriteIDs.contains(id); });
        m_favouriteIDs = starred;
    }
    m_preferences.setStrings(favouritesKey, m_favouriteIDs);
    emit changed();
}

QStringList ToolRegistry::ids() const {
    QStringList ids;
    for (const IslandTool* tool : tools())
        ids << tool->id();
    return ids;
}

QStringList ToolRegistry::chosenIDs() const {
    QStringList chosen = m_catalog.starterIDs;
    // A saved empty list counts as a choice, so the starter tools do not return after the last
    // favourite is removed.
    if (m_preferences.contains(favouritesKey))
        chosen = m_preferences.strings(favouritesKey).value_or(QStringList());
    // Renaming comes before the filter, which would otherwise drop old ids as unknown. Duplicates
    // go last, because an old and a new id may become the same.
    for (QString& id : chosen)
        id = m_catalog.renamedIDs.value(id, id);
    chosen.removeIf([this](const QString& id) { return !tool(id); });
    chosen.removeDuplicates();
    return chosen;
}

QList<IslandTool*> ToolRegistry::ambientTools() const {
    QList<IslandTool*> ambient = tools();
    ambient.removeIf([](const IslandTool* tool) { return !tool->isAmbient() || !tool->compactView(); });
    return ambient;
}

void ToolRegistry::takeTurn() {
    // With fewer than two ambient tools a turn would alter nothing, so observers are not
    // disturbed.
    if (ambientTools().size() < 2)
        return;
    ++m_turnIndex;
    emit changed();
}
