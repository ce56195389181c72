#pragma once

#include "core/Clock.h"
#include "framework/IslandTool.h"
#include "framework/TabLayout.h"

#include <QHash>

class Celebrations;
class NotchPins;
class Preferences;

/// The tools as the island sees them: the selection, the stars, and who gets the closed island and its face.
/// It announces every change of a tool, a celebration or a pin as its own.
class ToolRegistry : public QObject {
    Q_OBJECT

public:
    enum class BackTarget { allTools, home };

    /// What the catalogue knows about its tools.
    struct Catalog {
        /// In catalogue order; never empty. They outlive the registry.
        QList<IslandTool*> tools;
        QString homeID;
        /// Starred until the user first changes the stars.
        QStringList starterIDs;
        QHash<QString, QString> tabLabels;
        /// From an id that earlier versions stored to the present one.
        QHash<QString, QString> renamedIDs;
    };

    ToolRegistry(Catalog catalog, Clock& clock, Preferences& preferences, Celebrations& celebrations,
                 NotchPins& pins);

    const QList<IslandTool*>& tools() const { return m_catalog.tools; }
    const QString& homeID() const { return m_catalog.homeID; }
    IslandTool* tool(const QString& id) const;
    /// The first tool of exactly this class.
    template <class Tool>
    Tool* toolOf() const {
        return firstToolOf<Tool>(tools());
    }
    QString tabLabel(const IslandTool& tool) const;

    const QString& selectedID() const { return m_selectedID; }
    bool showingAllTools() const { return m_showingAllTools; }
    std::optional<BackTarget> backTarget() const { return m_backTarget; }
    const std::optional<QString>& lastGridToolID() const { return m_lastGridToolID; }
    const QString& allToolsQuery() const { return m_allToolsQuery; }
    const QStringList& favouriteIDs() const { return m_favouriteIDs; }

    void setSelectedID(const QString& id);
    /// Showing the grid clears the back target.
    void setShowingAllTools(bool showing);
    void setBackTarget(std::optional<BackTarget> target);
    void setAllToolsQuery(const QString& query);

    IslandTool& selectedTool() const;
    IslandTool* compactTool() const;
    IslandMood mood() const;
    TabLayout layout() const;
    QList<IslandTool*> visibleTabs() const;

    /// Shows a tool's page and remembers where the Back button leads.
    void open(const IslandTool& tool, std::optional<BackTarget> from);
    void toggleFavourite(const IslandTool& tool);

signals:
    void changed();

private:
    QStringList ids() const;
    QStringList chosenIDs() const;
    QList<IslandTool*> ambientTools() const;
    void takeTurn();

    const Catalog m_catalog;
    Clock& m_clock;
    Preferences& m_preferences;
    Celebrations& m_celebrations;

    QString m_selectedID;
    bool m_showingAllTools = false;
    std::optional<BackTarget> m_backTarget;
    std::optional<QString> m_lastGridToolID;
    QString m_allToolsQuery;
    QStringList m_favouriteIDs;
    Clock::Timer m_turnTimer;
    qint64 m_turnIndex = 0;
};
