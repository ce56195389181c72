#pragma once

#include "island/AllToolsModel.h"
#include "kit/View.h"

/// The open island's header, tab row and page, and what their buttons do.
class NavigationModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the island's view model")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    /// Empty while there is no Back button.
    Q_PROPERTY(QString backLabel READ backLabel NOTIFY changed)
    Q_PROPERTY(bool showingAllTools READ showingAllTools NOTIFY changed)
    /// Maps of `id`, `name`, `label` and `symbol`.
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY changed)
    /// −1 while no tab is drawn as selected.
    Q_PROPERTY(int selectedTab READ selectedTab NOTIFY changed)
    Q_PROPERTY(int moreCount READ moreCount NOTIFY changed)
    Q_PROPERTY(View page READ page NOTIFY changed)

public:
    explicit NavigationModel(ToolRegistry& registry);

    QString title() const;
    QString backLabel() const;
    bool showingAllTools() const;
    QVariantList tabs() const;
    int selectedTab() const;
    int moreCount() const;
    View page() const;

    Q_INVOKABLE void select(const QString& id);
    Q_INVOKABLE void toggleAllTools();
    Q_INVOKABLE void goBack();

signals:
    void changed();

private:
    ToolRegistry& m_registry;
    AllToolsModel m_allTools;
    std::tuple<QString, QString, QStringList, View> m_inputs;
};
