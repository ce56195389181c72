#pragma once

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The size and weight at which the tab row draws its tools' symbols, for the row and for the warm-up that
/// renders them ahead of the first opening.
class TabSymbol : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double size READ pointSize CONSTANT)
    Q_PROPERTY(int weight READ fontWeight CONSTANT)
    /// The symbol of the row's last button, which shows all tools.
    Q_PROPERTY(QString allTools READ allTools CONSTANT)

public:
    static constexpr double size = 13;
    static constexpr int weight = QFont::DemiBold;

    static double pointSize() { return size; }
    static int fontWeight() { return weight; }
    static QString allTools() { return QStringLiteral("square.grid.2x2"); }
};
