#pragma once

#include "kit/PaintedItem.h"

/// The temperature of the coming hours as a line, over bars for their chance of rain.
class HoursChart : public PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// Maps of `depth` below the warmest hour and `rain`, both from 0 to 1, and a `text` that may be empty.
    Q_PROPERTY(QVariantList hours MEMBER m_hours NOTIFY lookChanged)
    /// The `text` of the hours that have one, with the `x` and `y` of its centre.
    Q_PROPERTY(QVariantList captions READ captions NOTIFY lookChanged)

public:
    HoursChart();

    QVariantList captions() const;
    void paint(QPainter* painter) override;

private:
    double step() const;
    QPointF point(qsizetype hour) const;
    QVariant field(qsizetype hour, const QString& name) const { return m_hours[hour].toMap().value(name); }

    QVariantList m_hours;
};
