#pragma once

#include "tools/weather/SkyKind.h"

#include <QImage>
#include <QVarLengthArray>

#include <array>

/// Draws the frames of an animated sky. The parts that stand still are drawn once for each kind, size and
/// scale and then laid over the moving ones, so that a frame draws only what moves: the sky is drawn all day
/// on the closed island.
class SkyPicture {
public:
    /// The sky of `kind` on a canvas of `size` points at `ratio` pixels to a point, at `time` seconds.
    QImage frame(SkyKind kind, QSizeF size, double ratio, double time);
    /// The same, drawn into `into`, whose memory is reused where it is of the frame's size and its own: a
    /// sky on the notch draws 30 frames a second.
    void frame(SkyKind kind, QSizeF size, double ratio, double time, QImage& into);
    /// The area that a frame covers: whole points, so that a shape that reaches the edge is not cut.
    static QSizeF room(QSizeF size);

private:
    friend struct SkyPainter;

    /// The picture of the still part `slot`, drawn by `draw` the first time it is asked for.
    template <class Draw>
    const QImage& still(int slot, Draw draw);
    /// The picture of a drop of rain `length` points long whose top is at `top` in pixels, and in `corner`
    /// where that picture goes. Drops are kept by the eighth of a pixel that their top falls on.
    const QImage& drop(QPointF top, double length, QPoint& corner);

    SkyKind m_kind = SkyKind::sun;
    QSizeF m_size;
    QSize m_pixels;
    double m_ratio = 0;
    std::array<QImage, 3> m_stills;
    /// Two still parts laid over one another, and which.
    QImage m_laid;
    QVarLengthArray<const QImage*, 2> m_laidOf;
    std::array<QImage, 64> m_drops;
    QImage m_canvas;
};
