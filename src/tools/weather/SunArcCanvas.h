#pragma once

#include "kit/PaintedItem.h"

/// The sun on its dashed path over the horizon, from 0 at sunrise to 1 at sunset.
class SunArcCanvas : public PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double progress MEMBER m_progress NOTIFY lookChanged)

public:
    void paint(QPainter* painter) override;

private:
    double m_progress = 0;
};
