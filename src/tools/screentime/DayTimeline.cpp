/*
 * Divides a width into whole-point bars and paints them in one pass. bars() gives the places,
 * paint() pairs them by index with the colours, and roundedSquare() draws the corner pictures,
 * which are shared between bars of one colour and radius during a single paint.
 */
#include "tools/screentime/DayTimeline.h"

#include <QHash>
#include <QImage>

#include <algorithm>
#include <cmath>

QList<std::pair<int, int>> DayTimeline::bars(qsizetype count, double width) {
    QList<std::pair<int, int>> bars;
    // The added point stands for the gap that the last bar does not need. With 48 bars in 335
    // points the pitch is 336 / 48 = 7: bars of 6, gaps of 1, and the last ends at 335. The lower
    // bound of 1 avoids dividing by zero.
    const double pitch = (width + 1) / double(std::max<qsizetype>(count, 1));
    for (qsizetype i = 0; i < count; ++i) {
        // Both edges are rounded from exact multiples, so errors do not add up along the row,
        // though widths may differ by a point. Three bars in 10 points start at 0, 4 and 7 and are
        // 3, 2 and 3 wide.
        const int left = int(std::round(double(i) * pitch));
        bars.append({left, int(std::round(double(i + 1) * pitch)) - left - 1});
    }
    return bars;
}

namespace {

QImage roundedSquare(const QColor& colour, int radius, double ratio) {
    // The side is in device pixels: a radius of 2 at a ratio of 2 gives 8. With the ratio set on
    // the image, the painter below still works in points.
    const int side = int(std::round(radius * 2 * ratio));
    QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
    square.setDevicePixelRatio(ratio);
    square.fill(Qt::transparent);
    QPainter painter(&square);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(0, 0, radius * 2, radius * 2), radius, radius);
    return square;
}

} // namespace

// Each bar is drawn as the scene draws a rounded rectangle: its corners copied from one rounded square drawn
// at the screen's scale, and the rest filled without antialiasing, so that the row looks as separate
// rectangles would.
void DayTimeline::paint(QPainter* painter) {
    const double ratio = pixelRatio(*painter);
    const int height = int(std::round(this->height()));
    const QList<std::pair<int, int>> placed = bars(m_colours.size(), width());
    // Most bars share their colour with others.
    QHash<std::pair<QRgb, int>, QImage> corners;
    for (qsizetype i = 0; i < placed.size(); ++i) {
        const auto [left, barWidth] = placed[i];
        const QColor colour = m_colours[i].value<QColor>();
        // The radius may not exceed half of either side: a bar 3 points wide gets 1, and a bar 1
        // point wide gets 0 and is filled as a plain rectangle.
        const int corner = int(std::floor(std::min({barWidth * 0.5, height * 0.5, radius})));
        painter->setRenderHint(QPainter::Antialiasing, false);
        if (corner <= 0) {
            painter->fillRect(QRect(left, 0, barWidth, height), colour);
            continue;
        }
        // Source rectangles count the image's pixels and targets count points, so a corner of 2
        // points at a ratio of 2 is copied from a quarter of 4 by 4 pixels.
        const int half = int(std::round(corner * ratio));
        QImage& square = corners[{colour.rgba(), corner}];
        if (square.isNull())
            square = roundedSquare(colour, corner, ratio);
        const int right = left + barWidth - corner, bottom = height - corner;
        painter->drawImage(QRectF(left, 0, corner, corner), square, QRectF(0, 0, half, half));
        painter->drawImage(QRectF(right, 0, corner, corner), square, QRectF(half, 0, half, half));
        painter->drawImage(QRectF(left, bottom, corner, corner), square, QRectF(0, half, half, half));
        painter->drawImage(QRectF(right, bottom, corner, corner), square, QRectF(half, half, half, half));
        // The middle runs the full height, and the two side strips fill the space between the
        // corners. None of them overlap, so a translucent colour is not laid on twice.
        painter->fillRect(QRect(left + corner, 0, barWidth - 2 * corner, height), colour);
        painter->fillRect(QRect(left, corner, corner, height - 2 * corner), colour);
        painter->fillRect(QRect(right, corner, corner, height - 2 * corner), colour);
    }
}
