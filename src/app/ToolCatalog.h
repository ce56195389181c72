#pragma once

#include "framework/ToolRegistry.h"
#include "island/IslandLinks.h"

struct Services;

/// Makes and owns every engine and tool, and the registry over them.
class ToolCatalog {
public:
    explicit ToolCatalog(const Services& services);
    ~ToolCatalog();
    Q_DISABLE_COPY_MOVE(ToolCatalog)

    ToolRegistry& registry() const { return *m_registry; }
    IslandLinks islandLinks() const;

    static QStringList starterIDs();
    /// For the tools whose name is too long for a tab.
    static QHash<QString, QString> tabLabels();

private:
    /// The listed tools, in catalogue order.
    QList<IslandTool*> makeAll(const Services& services);

    template <class Object, class... Arguments>
    Object* make(Arguments&&... arguments) {
        auto* object = new Object(std::forward<Arguments>(arguments)...);
        m_owned.emplace_back(object);
        return object;
    }

    std::vector<std::unique_ptr<QObject>> m_owned;
    ToolRegistry* m_registry = nullptr;
};
