#pragma once

#include "kit/PaintedItem.h"

/// One frame of an animated sky: a function of its kind, its size and the time alone.
class SkyCanvas : public PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// A `SkyKind`.
    Q_PROPERTY(int kind MEMBER m_kind NOTIFY lookChanged)
    /// Seconds since the reference date.
    Q_PROPERTY(double time MEMBER m_time NOTIFY lookChanged)

public:
    void paint(QPainter* painter) override;

private:
    int m_kind = 0;
    double m_time = 0;
};
