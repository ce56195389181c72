#pragma once

#include <QImage>
#include <QPainterPath>
#include <QRectF>

#include <memory>
#include <vector>

/// The island's body as one picture at the window's scale: black while closed; shadow, tint and edge while
/// open. While the island moves it keeps its memory from one size to the next.
class IslandPicture {
public:
    struct Look {
        /// The island in the picture's points.
        QRectF frame;
        QPainterPath outline;
        double bottomRadius = 0;
        /// From 0 for the black island to 1 for the glass one.
        double glass = 0;
        double notchHeight = 0;
        /// Whether the desktop blurs what is behind the panel. Where it does not, the glass lets nothing
        /// through.
        bool isBlurred = false;
    };

    /// The picture of `look`, `size` points large at `ratio` pixels a point. Given a `room` in pixels, as
    /// while the island moves, its memory holds that much and serves the next pictures up to that size;
    /// without one, it holds little more than the picture. The picture shares that memory with the next one
    /// drawn.
    QImage draw(const Look& look, QSizeF size, double ratio, QSize room = {});

private:
    void paint(QImage& picture, QPainter& painter, const Look& look, QSizeF size);
    /// The shadow at one pixel a point, and the rectangle under the glass where it is empty.
    QImage shadow(const Look& look, QSize size, QRect& covered);

    std::shared_ptr<uchar[]> m_pixels;
    QSize m_capacity;
    std::vector<QRgb> m_shadow;
};
