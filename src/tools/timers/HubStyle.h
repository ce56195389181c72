/*
 * Gives C++ and QML one source for three fixed colours, amber borrowed from the general palette
 * and the other two defined here.
 */
#pragma once

#include "kit/Ink.h"

/// The colours that the hub's cards share.
class HubStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor amber READ amber CONSTANT)
    Q_PROPERTY(QColor teal READ teal CONSTANT)
    Q_PROPERTY(QColor water READ water CONSTANT)

public:
    static QColor amber() { return Ink::amber(); }
    static QColor teal() { return Ink::rgb(0.49, 0.83, 0.70); }
    static QColor water() { return Ink::rgb(0.61, 0.77, 1.0); }
};
