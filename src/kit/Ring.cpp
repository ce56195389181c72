/*
 * Strokes the track as a full circle, then the value as an arc over it.
 */
#include "kit/Ring.h"

void Ring::paint(QPainter* painter) {
    const double diameter = qMin(width(), height()) - m_lineWidth;
    const QRectF circle((width() - diameter) / 2, (height() - diameter) / 2, diameter, diameter);
    painter->setPen(QPen(m_trackColor, m_lineWidth));
    painter->drawEllipse(circle);
    if (m_value > 0) {
        constexpr int quarter = 90 * 16;
        painter->setPen(QPen(m_color, m_lineWidth, Qt::SolidLine, Qt::RoundCap));
        // Angles count sixteenths of a degree, anticlockwise: 0.25 gives -1440, a quarter turn
        // clockwise.
        painter->drawArc(circle, quarter, -qRound(qMin(m_value, 1.0) * 4 * quarter));
    }
}
