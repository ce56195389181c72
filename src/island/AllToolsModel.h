#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class IslandTool;
class ToolRegistry;

/// What the all-tools grid shows: the tools that match the search, by category.
class AllToolsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the island's view model")
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT)
    Q_PROPERTY(QString starCount READ starCount NOTIFY changed)
    Q_PROPERTY(QString noMatchHint READ noMatchHint NOTIFY changed)
    /// Maps of `id` (the title) and `tools`, which are maps of `id`, `name`, `symbol`, `isFavourite` and
    /// `isCurrent`.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY changed)

public:
    explicit AllToolsModel(ToolRegistry& registry);

    QString query() const;
    void setQuery(const QString& query);
    QString placeholder() const;
    QString starCount() const;
    QString noMatchHint() const;
    QVariantList sections() const;

    QList<IslandTool*> matching() const;
    QStringList categories() const;
    /// The section of the tool last opened from the grid, or −1.
    Q_INVOKABLE int currentSection() const;

    Q_INVOKABLE void open(const QString& id);
    Q_INVOKABLE void toggleFavourite(const QString& id);

signals:
    void changed();

private:
    ToolRegistry& m_registry;
    std::tuple<QString, QStringList, std::optional<QString>> m_inputs;
};
