/*
 * Paints in two passes, the fill first and the dashed border over it.
 */
#include "kit/DashedPlate.h"

void DashedPlate::paint(QPainter* painter) {
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_fill);
    painter->drawRoundedRect(boundingRect(), m_radius, m_radius);

    QPen pen(m_color, m_lineWidth, Qt::CustomDashLine, Qt::FlatCap);
    // Qt counts dash lengths in pen widths, so a dash of 5 at a width of 1.5 is passed as about
    // 3.33.
    pen.setDashPattern({m_dash / m_lineWidth, m_gap / m_lineWidth});
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    const double inset = m_lineWidth / 2;
    painter->drawRoundedRect(boundingRect().adjusted(inset, inset, -inset, -inset), m_radius - inset,
                             m_radius - inset);
}
