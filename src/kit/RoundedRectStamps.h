#pragma once

#include <QHash>
#include <QImage>
#include <QPainter>

/// Draws the small filled rounded rectangles that move all day, such as the equaliser's bars and the face's
/// eyes, by copying a picture kept of each: the painter would otherwise trace, flatten and fill the same
/// curves at every frame. A picture is the painter's own drawing of the shape on the same fraction of a
/// device pixel, so the copy has the same pixels as drawing it anew.
class RoundedRectStamps {
public:
    /// As `QPainter::drawRoundedRect` with no pen and a brush of `colour`, which is where it falls back to.
    void draw(QPainter& painter, QRectF rect, double radius, QColor colour);

private:
    /// The shape in device pixels, less the whole pixels that a copy may be moved by.
    struct Key {
        double left, top, width, height, radiusX, radiusY;
        QRgb colour;
        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed) {
            return qHashMulti(seed, key.left, key.top, key.width, key.height, key.radiusX, key.radiusY,
                              key.colour);
        }
    };

    QHash<Key, QImage> m_stamps;
    QImage m_scratch;
};
