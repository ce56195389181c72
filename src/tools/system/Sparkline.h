#pragma once

#include "kit/PaintedItem.h"

/// A line through `values`, oldest first, with `maximum` at the top.
class Sparkline : public PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<double> values MEMBER m_values NOTIFY lookChanged)
    Q_PROPERTY(double maximum MEMBER m_maximum NOTIFY lookChanged)
    Q_PROPERTY(QColor colour MEMBER m_colour NOTIFY lookChanged)

public:
    static QPolygonF points(QList<double> values, double maximum, QSizeF size);

    void paint(QPainter* painter) override;

private:
    QList<double> m_values;
    double m_maximum = 1;
    QColor m_colour = Qt::white;
};
