#pragma once

#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// A view that does not exist yet: a component and the properties to make it with. `ViewHost` builds it anew
/// only when this value changes, so pass engines to bind to rather than values that keep changing.
struct View {
    Q_GADGET
    QML_ANONYMOUS

public:
    /// Module and file, as in "Shelf/ShelfView"; empty for no view.
    QString component;
    QVariantMap properties;

    /// The usual view, which takes its engine as the property `tool`.
    static View of(const QString& component, const QObject* tool) {
        return {component, {{QStringLiteral("tool"), QVariant::fromValue(const_cast<QObject*>(tool))}}};
    }

    bool operator==(const View&) const = default;
};
