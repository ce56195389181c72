#pragma once

#include "kit/PaintedItem.h"

/// A drinking glass of 44 by 58 points, filled to `level`, between 0 and 1. The outline is centred on those
/// bounds, so the item is one point larger on every side.
class WaterGlass : public PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double level MEMBER m_level NOTIFY lookChanged)

public:
    WaterGlass() { setImplicitSize(46, 60); }

    void paint(QPainter* painter) override;

private:
    double m_level = 0;
};
