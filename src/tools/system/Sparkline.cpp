#include "tools/system/Sparkline.h"

QPolygonF Sparkline::points(QList<double> values, double maximum, QSizeF size) {
    if (values.size() < 2)
        values = QList<double>(2, values.value(0));
    const double step = size.width() / double(values.size() - 1);
    QPolygonF points;
    for (const double value : values)
        points << QPointF(double(points.size()) * step,
                          size.height() * (1 - std::clamp(value / std::max(maximum, 0.0001), 0.0, 1.0)));
    return points;
}

// Inset by half the line, of which nothing could be drawn outside the item.
void Sparkline::paint(QPainter* painter) {
    constexpr double lineWidth = 1.8;
    painter->translate(lineWidth / 2, lineWidth / 2);
    painter->setPen(QPen(m_colour, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPolyline(points(m_values, m_maximum, size() - QSizeF(lineWidth, lineWidth)));
}
