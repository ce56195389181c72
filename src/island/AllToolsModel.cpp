/*
 * Turns the registry's tools into the values the grid binds to. Results are not cached: sections,
 * categories and hints are filtered afresh from the registry on each read. Searching, opening and
 * starring are passed to the registry, whose change signal comes back here and is relayed when it
 * concerns the grid.
 */
#include "island/AllToolsModel.h"

#include "core/Assign.h"
#include "core/Text.h"
#include "framework/ToolRegistry.h"

AllToolsModel::AllToolsModel(ToolRegistry& registry) : m_registry(registry) {
    // The registry also announces changes that the grid does not show. Comparing this tuple with
    // the previous one keeps those from rebuilding every tile. Anything else that sections() comes
    // to read from the registry must join the tuple, or its changes will not reach QML.
    connect(&registry, &ToolRegistry::changed, this, [this] {
        if (assign(m_inputs, std::tuple(query(), m_registry.favouriteIDs(), m_registry.lastGridToolID())))
            emit changed();
    });
}

QString AllToolsModel::query() const {
    return m_registry.allToolsQuery();
}

void AllToolsModel::setQuery(const QString& query) {
    m_registry.setAllToolsQuery(query);
}

QString AllToolsModel::placeholder() const {
    return QString("Search %1 tools").arg(m_registry.tools().size());
}

QString AllToolsModel::starCount() const {
    // The home tool has no tile, so it is left out of the total when the catalogue holds it: 12
    // tools with home among them and 3 stars read "3 of 11 starred".
    const qsizetype listed = m_registry.tools().size() - (m_registry.tool(m_registry.homeID()) ? 1 : 0);
    return listed > 0 ? QString("%1 of %2 starred").arg(m_registry.favouriteIDs().size()).arg(listed)
                      : QString();
}

QString AllToolsModel::noMatchHint() const {
    return matching().isEmpty() ? "No tools match “" + query() + "”." : QString();
}

QVariantList AllToolsModel::sections() const {
    const QList<IslandTool*> shown = matching();
    QVariantList sections;
    // The categories come from the same matches as the tiles, so no section is ever empty.
    for (const QString& category : categories()) {
        QVariantList tiles;
        for (const IslandTool* tool : shown)
            if (tool->category() == category)
                tiles << QVariantMap{{"id", tool->id()},
                                     {"name", tool->name()},
                                     {"symbol", tool->symbol()},
                                     {"isFavourite", m_registry.favouriteIDs().contains(tool->id())},
                                     {"isCurrent", m_registry.lastGridToolID() == tool->id()}};
        sections << QVariantMap{{"id", category.toUpper()}, {"tools", tiles}};
    }
    return sections;
}

QList<IslandTool*> AllToolsModel::matching() const {
    const QString wanted = Text::trimSpaces(query()).toLower();
    QList<IslandTool*> tools = m_registry.tools();
    // An empty search keeps everything but home, since every string contains the empty one. A
    // match on the category brings in all of its tools, whatever their names.
    tools.removeIf([&](const IslandTool* tool) {
        return tool->id() == m_registry.homeID() ||
               !(tool->name().toLower().contains(wanted) || tool->category().toLower().contains(wanted));
    });
    return tools;
}

QStringList AllToolsModel::categories() const {
    QStringList categories;
    for (const IslandTool* tool : matching())
        categories << tool->category();
    // Keeps the first of each, so sections follow the order in which the catalogue first mentions
    // them: A, B, A gives A, B.
    categories.removeDuplicates();
    return categories;
}

// Counts among the sections now shown, so the index shifts with the search and is −1 once the
// search hides the tool.
int AllToolsModel::currentSection() const {
    for (const IslandTool* tool : matching())
        if (m_registry.lastGridToolID() == tool->id())
            return int(categories().indexOf(tool->category()));
    return -1;
}

void AllToolsModel::open(const QString& id) {
    // An id that no tool has is ignored.
    if (const IslandTool* tool = m_registry.tool(id))
        m_registry.open(*tool, ToolRegistry::BackTarget::allTools);
}

void AllToolsModel::toggleFavourite(const QString& id) {
    if (const IslandTool* tool = m_registry.tool(id))
        m_registry.toggleFavourite(*tool);
}
