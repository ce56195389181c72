#pragma once

#include "framework/IslandMood.h"
#include "kit/View.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <typeinfo>

/// The base of every tool: an identity, and what the island may ask of it. The operations are read often, so
/// they are cheap and change nothing.
class IslandTool : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tools come from the catalogue")
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString symbol READ symbol CONSTANT)

public:
    IslandTool(QString id, QString name, QString symbol, QString category);

    const QString& id() const { return m_id; }
    const QString& name() const { return m_name; }
    const QString& symbol() const { return m_symbol; }
    const QString& category() const { return m_category; }

    /// What the tool shows in the wing of the closed island just now.
    virtual std::optional<View> compactView() const { return std::nullopt; }
    virtual int compactPriority() const { return 0; }
    /// Whether the compact view is background information that may take turns with others.
    virtual bool isAmbient() const { return false; }
    virtual std::optional<IslandMood> mood() const { return std::nullopt; }
    virtual double islandHeight() const { return 210; }
    virtual bool keepsIslandOpen() const { return false; }
    /// Whether the tool has a window of the desktop's open, which the island must not cover.
    virtual bool showsDialog() const { return false; }
    virtual View expandedView() const { return {}; }
    /// Renders ahead, once soon after launch, pictures that the page draws when it first shows, so that its
    /// first showing is not slower than the later ones.
    virtual void prepareExpandedView(double /*pixelRatio*/) const {}

signals:
    /// Something about the tool has changed; observers read again what they show.
    void changed();

private:
    const QString m_id;
    const QString m_name;
    const QString m_symbol;
    const QString m_category;
};

/// The first tool of exactly this class, or null.
template <class Tool>
Tool* firstToolOf(const QList<IslandTool*>& tools) {
    for (IslandTool* tool : tools)
        if (typeid(*tool) == typeid(Tool))
            return static_cast<Tool*>(tool);
    return nullptr;
}
