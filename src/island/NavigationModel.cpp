/*
 * Turns the registry's state into the open island's header, tabs and page, and its buttons into
 * calls on the registry. The getters read the registry afresh each time; `m_inputs` only remembers
 * what was last announced, so that a registry change that alters none of it stays silent.
 */
#include "island/NavigationModel.h"

#include "core/Assign.h"
#include "framework/ToolRegistry.h"

NavigationModel::NavigationModel(ToolRegistry& registry) : m_registry(registry), m_allTools(registry) {
    connect(&registry, &ToolRegistry::changed, this, [this] {
        // `showingAllTools` needs no entry of its own, as `page` changes with it.
        if (assign(m_inputs,
                   std::tuple(m_registry.selectedID(), backLabel(), m_registry.favouriteIDs(), page())))
            emit changed();
    });
}

QString NavigationModel::title() const {
    return showingAllTools() ? "All tools" : m_registry.selectedTool().name();
}

QString NavigationModel::backLabel() const {
    if (!m_registry.backTarget() || showingAllTools())
        return {};
    return m_registry.backTarget() == ToolRegistry::BackTarget::home ? "Home" : "All tools";
}

bool NavigationModel::showingAllTools() const {
    return m_registry.showingAllTools();
}

QVariantList NavigationModel::tabs() const {
    QVariantList tabs;
    for (const IslandTool* tool : m_registry.visibleTabs())
        tabs << QVariantMap{{"id", tool->id()},
                            {"name", tool->name()},
                            {"label", m_registry.tabLabel(*tool)},
                            {"symbol", tool->symbol()}};
    return tabs;
}

int NavigationModel::selectedTab() const {
    // A selected tool that has no place among the tabs also gives −1, from `indexOf`.
    return showingAllTools() ? -1 : int(m_registry.layout().tabs.indexOf(m_registry.selectedID()));
}

int NavigationModel::moreCount() const {
    return int(m_registry.layout().overflow.size());
}

View NavigationModel::page() const {
    if (!showingAllTools())
        return m_registry.selectedTool().expandedView();
    // This method is const, but the view takes a plain pointer to the model.
    return {"Island/AllToolsView", {{"grid", QVariant::fromValue(const_cast<AllToolsModel*>(&m_allTools))}}};
}

void NavigationModel::select(const QString& id) {
    // An unknown ID changes nothing.
    if (const IslandTool* tool = m_registry.tool(id))
        m_registry.open(*tool, std::nullopt);
}

void NavigationModel::toggleAllTools() {
    m_registry.setShowingAllTools(!showingAllTools());
}

// With no back target, this also shows all tools.
void NavigationModel::goBack() {
    if (m_registry.backTarget() == ToolRegistry::BackTarget::home)
        select(m_registry.homeID());
    else
        m_registry.setShowingAllTools(true);
}
