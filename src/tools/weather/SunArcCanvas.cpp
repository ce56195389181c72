#include "tools/weather/SunArcCanvas.h"

#include "kit/Ink.h"

#include <QPainterPath>

void SunArcCanvas::paint(QPainter* painter) {
    // The item is this much taller than the drawing, for a sun that stands on the horizon.
    constexpr double overhang = 2;
    const double w = width(), h = height() - overhang, horizon = h - 2, p = m_progress;

    QPainterPath arc({4, horizon});
    arc.quadTo(w / 2, 10 - h, w - 4, horizon);
    QPen dashed(Ink::white(0.25), 1.5, Qt::CustomDashLine, Qt::FlatCap);
    dashed.setDashPattern({2, 2});
    painter->strokePath(arc, dashed);

    painter->setPen(QPen(Ink::white(0.2), 1));
    painter->drawLine(QLineF(0, horizon, w, horizon));

    painter->setPen(Qt::NoPen);
    painter->setBrush(Ink::amber());
    painter->drawEllipse(QPointF(4 + p * (w - 8), horizon - 4 * p * (1 - p) * (h - 6)), 4, 4);
}
