#include "tools/screentime/StackedBar.h"

#include <QPainterPath>

// The outline is filled band by band: a clip along the corners would be jagged, one between bands is not.
void StackedBar::paint(QPainter* painter) {
    const double radius = std::min(5.0, height() / 2), ratio = pixelRatio(*painter);
    QPainterPath outline;
    outline.addRoundedRect(boundingRect(), radius, radius);
    painter->fillPath(outline, m_background);

    const auto onPixel = [ratio](double y) { return std::round(y * ratio) / ratio; };
    double bottom = height();
    for (qsizetype i = 0; i < m_heights.size(); ++i) {
        const double top = bottom - m_heights[i].toDouble();
        painter->setClipRect(QRectF(QPointF(0, onPixel(top)), QPointF(width(), onPixel(bottom))));
        painter->fillPath(outline, m_colours.value(i).value<QColor>());
        bottom = top;
    }
}
