#pragma once

#include "kit/DotMatrix.h"
#include "kit/MessageMovement.h"

#include <QColor>
#include <QRectF>

/// Where the dots of a moving text are at a moment, and how they look.
struct DotMotion {
    struct Dot {
        /// The top left corner of its square.
        QPointF position;
        QRgb colour;
        double opacity;
    };

    MessageMovement movement = MessageMovement::glide;
    double speed = 0;
    QColor colour = Qt::white;
    double pitch = 2.5;

    double diameter() const { return 0.72 * pitch; }
    /// Only the dots that show on the canvas.
    QList<Dot> dots(const DotMatrix::Bitmap& bitmap, QSizeF canvas, double time) const;
    /// The same into a list that a moving view keeps from frame to frame.
    void dots(const DotMatrix::Bitmap& bitmap, QSizeF canvas, double time, QList<Dot>& into) const;
};
