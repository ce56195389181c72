#pragma once

#include "kit/PaintedItem.h"

/// Four bars that dance to the clock.
class EqualizerCanvas : public PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// In reference seconds.
    Q_PROPERTY(double time MEMBER m_time NOTIFY lookChanged)

public:
    EqualizerCanvas();

    /// A new height is sampled every 0.12 s, and the bar glides to it until the next.
    static double barHeight(int bar, double time);
    void paint(QPainter* painter) override;

private:
    double m_time = 0;
};
