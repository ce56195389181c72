/*
 * Holds the plate's look in members that QML sets directly as properties, and that the paint reads
 * afresh whenever it runs.
 */
#pragma once

#include "kit/PaintedItem.h"

/// A rounded plate with a dashed border inside its edge, as drop targets have.
class DashedPlate : public PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double radius MEMBER m_radius NOTIFY lookChanged)
    Q_PROPERTY(double lineWidth MEMBER m_lineWidth NOTIFY lookChanged)
    Q_PROPERTY(double dash MEMBER m_dash NOTIFY lookChanged)
    Q_PROPERTY(double gap MEMBER m_gap NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY lookChanged)
    Q_PROPERTY(QColor fill MEMBER m_fill NOTIFY lookChanged)

public:
    void paint(QPainter* painter) override;

private:
    double m_radius = 10;
    // The paint divides the dash and the gap by this, so it must stay above zero.
    double m_lineWidth = 1.5;
    double m_dash = 5;
    double m_gap = 4;
    QColor m_color = Qt::white;
    QColor m_fill = Qt::transparent;
};
