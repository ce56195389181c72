#pragma once

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The size and weight at which a widget's header draws its kind's symbol, for the header and for the warm-up
/// that renders the symbols ahead of the first opening.
class WidgetSymbol : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double size READ pointSize CONSTANT)
    Q_PROPERTY(int weight READ fontWeight CONSTANT)

public:
    static constexpr double size = 9;
    static constexpr int weight = QFont::DemiBold;

    static double pointSize() { return size; }
    static int fontWeight() { return weight; }
};
