#pragma once

#include "kit/DotMatrix.h"
#include "kit/MessageMovement.h"

#include <QColor>
#include <QRectF>

#include <optional>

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

    /// Where the text stands at a moment: its first dot's corner, and the columns that show.
    struct Placement {
        double left = 0, top = 0;
        int firstShown = 0, endShown = 0;
    };

    double diameter() const { return 0.72 * pitch; }
    /// Nothing shows where the time is out of reach.
    std::optional<Placement> placement(const DotMatrix::Bitmap& bitmap, QSizeF canvas, double time) const;
    /// Only the dots that show on the canvas.
    QList<Dot> dots(const DotMatrix::Bitmap& bitmap, QSizeF canvas, double time) const;
    /// The same into a list that a moving view keeps from frame to frame.
    void dots(const DotMatrix::Bitmap& bitmap, QSizeF canvas, double time, QList<Dot>& into) const;
};
