#pragma once

#include "kit/Ink.h"
#include "kit/PaintedItem.h"

/// A circular track filled clockwise from the top to `value`, between 0 and 1, inside the item's bounds.
class Ring : public PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value MEMBER m_value NOTIFY lookChanged)
    Q_PROPERTY(double lineWidth MEMBER m_lineWidth NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY lookChanged)
    Q_PROPERTY(QColor trackColor MEMBER m_trackColor NOTIFY lookChanged)

public:
    void paint(QPainter* painter) override;

private:
    double m_value = 0;
    double m_lineWidth = 3;
    QColor m_color = Ink::primary();
    QColor m_trackColor = Ink::white(0.12);
};
