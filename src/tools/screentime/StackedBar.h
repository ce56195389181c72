#pragma once

#include "kit/PaintedItem.h"

/// A bar with rounded corners of segments that stand on one another, the first at the bottom.
class StackedBar : public PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList heights MEMBER m_heights NOTIFY lookChanged)
    Q_PROPERTY(QVariantList colours MEMBER m_colours NOTIFY lookChanged)
    Q_PROPERTY(QColor background MEMBER m_background NOTIFY lookChanged)

public:
    void paint(QPainter* painter) override;

private:
    QVariantList m_heights;
    QVariantList m_colours;
    QColor m_background = Qt::transparent;
};
