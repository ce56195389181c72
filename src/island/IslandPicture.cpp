#include "island/IslandPicture.h"

#include "island/NotchShape.h"
#include "kit/Ink.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

struct DropShadow {
    double opacity, radius, drop;
};
constexpr DropShadow wide{0.22, 24, 12}, near{0.08, 7, 2};
/// The band under the notch in which the glass fades from black into its tint.
constexpr double fadeHeight = 32;
/// What a blur of the desktop comes to on average, for desktops that have none.
const QColor frost(66, 68, 76);

/// How much of a blurred band from `start` to `end` reaches each of `count` points.
std::vector<float> blurredBand(int count, double start, double end, double radius) {
    const double scale = 1 / (radius * 0.7 * M_SQRT2);
    std::vector<float> band(count);
    for (int i = 0; i < count; ++i)
        band[i] = float(std::erf((i + 0.5 - start) * scale) - std::erf((i + 0.5 - end) * scale)) / 2;
    return band;
}

// The painter keeps the colour table of every gradient that it has drawn, up to sixty of about 12 KB each,
// and each frame of an opening has a tint of its own: as gradients, they would fill that table at every
// opening. Only the open island's is a gradient; a frame on the way has a column of colours that it makes
// alike.
QBrush tint(const IslandPicture::Look& look, double height) {
    const double through = 0.2 * look.glass;
    const QColor below =
        look.isBlurred ? Ink::black(1 - through)
                       : Ink::rgb(frost.redF() * through, frost.greenF() * through, frost.blueF() * through);
    if (look.glass >= 1) {
        QLinearGradient gradient(0, look.notchHeight, 0, look.notchHeight + fadeHeight);
        gradient.setColorAt(0, Qt::black);
        gradient.setColorAt(1, below);
        return gradient;
    }
    const QRgb end = qPremultiply(below.rgba());
    // A row more at either end, black above and the tint below: where the window's scale is not whole, the
    // picture is drawn smoothly, and its first row would be blended with the last that it repeats from.
    QImage column(1, std::max(1, int(std::ceil(height))) + 2, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < column.height(); ++y) {
        const double share = std::clamp((y - 0.5 - look.notchHeight) / fadeHeight, 0.0, 1.0);
        const auto mix = [share](int from, int to) { return int(std::lround(from + (to - from) * share)); };
        column.setPixel(
            0, y, qRgba(mix(0, qRed(end)), mix(0, qGreen(end)), mix(0, qBlue(end)), mix(255, qAlpha(end))));
    }
    QBrush brush(column);
    brush.setTransform(QTransform::fromTranslate(0, -1));
    return brush;
}

} // namespace

// A frame of the island's growth at a scale of 2 writes megabytes; in new memory each page of it faults in
// first, which cost more than the drawing. The window's copy of the picture shares this memory, which is
// drawn anew only between two frames, when the window takes the next copy.
QImage IslandPicture::draw(const Look& look, QSizeF size, double ratio, QSize room) {
    const QSize pixels(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)));
    if (pixels.isEmpty())
        return {};
    // At rest, the memory is given back where it is more than twice the picture, as when the island has
    // closed.
    const auto area = [](QSize size) { return qint64(size.width()) * size.height(); };
    if (!m_pixels || m_capacity.width() < pixels.width() || m_capacity.height() < pixels.height() ||
        (room.isEmpty() && area(m_capacity) > 2 * area(pixels))) {
        m_capacity = pixels.expandedTo(room);
        m_pixels.reset(new uchar[size_t(m_capacity.width()) * m_capacity.height() * 4]);
    }
    QImage picture(
        m_pixels.get(), pixels.width(), pixels.height(), qsizetype(m_capacity.width()) * 4,
        QImage::Format_ARGB32_Premultiplied,
        [](void* pixels) { delete static_cast<std::shared_ptr<uchar[]>*>(pixels); },
        new std::shared_ptr<uchar[]>(m_pixels));
    if (look.glass <= 0)
        picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.scale(pixels.width() / size.width(), pixels.height() / size.height());
    paint(picture, painter, look, size);
    painter.end();
    if (room.isEmpty() && look.glass <= 0)
        m_shadow = {};
    return picture;
}

void IslandPicture::paint(QImage& picture, QPainter& painter, const Look& look, QSizeF size) {
    const QPainterPath& outline = look.outline;
    if (look.glass <= 0)
        return painter.fillPath(outline, Qt::black);

    // The glass replaces the shadow under it, so only the desktop around the island is darkened. Under the
    // glass, away from its edge, the tint covers whatever the memory held before, and each of its rows has
    // one colour: drawn there for one pixel, it is copied along the row.
    QRect covered;
    const QImage shade = shadow(look, size.toSize(), covered);
    const QTransform scale = painter.transform();
    // An island shorter than its corners, or narrower than its ears, has no row to copy.
    const QRectF under = covered.isEmpty() ? QRectF() : scale.mapRect(QRectF(covered.adjusted(1, 1, -1, -1)));
    const QRect inside(QPoint(int(std::ceil(under.left())), int(std::ceil(under.top()))),
                       QPoint(int(std::floor(under.right())) - 1, int(std::floor(under.bottom())) - 1));
    const auto clip = [&](const QRegion& pixels) {
        painter.resetTransform();
        painter.setClipRegion(pixels);
        painter.setTransform(scale);
    };
    const QBrush glass = tint(look, size.height());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (inside.width() > 1 && inside.height() > 0) {
        clip(QRegion(picture.rect()).subtracted(inside.adjusted(1, 0, 0, 0)));
        painter.drawImage(0, 0, shade);
        painter.fillPath(outline, glass);
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y)) + inside.left();
            for (int done = 1; done < inside.width(); done *= 2)
                std::memcpy(row + done, row, sizeof(QRgb) * std::min(done, inside.width() - done));
        }
        painter.setClipping(false);
    } else {
        painter.drawImage(0, 0, shade);
        painter.fillPath(outline, glass);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.strokePath(outline,
                       QPen(Ink::white(0.14 * look.glass), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
}

// The blur of a rectangle is the product of a blurred row and a blurred column, and at these radii the
// island's corners make no visible difference.
QImage IslandPicture::shadow(const Look& look, QSize size, QRect& covered) {
    const double ear = NotchShape().earRadius;
    const QRectF body = look.frame.adjusted(ear, 0, -ear, 0);
    m_shadow.resize(std::max(m_shadow.size(), size_t(size.width()) * size.height()));
    QImage image(reinterpret_cast<uchar*>(m_shadow.data()), size.width(), size.height(),
                 QImage::Format_ARGB32_Premultiplied);
    const auto across = [&](DropShadow s) {
        return blurredBand(image.width(), body.left(), body.right(), s.radius);
    };
    const auto down = [&](DropShadow s) {
        return blurredBand(image.height(), s.drop, body.bottom() + s.drop, s.radius);
    };
    const auto wideAcross = across(wide), nearAcross = across(near), wideDown = down(wide),
               nearDown = down(near);

    // The glass covers all of the body above its bottom corners, leaving two pixels for the smoothed edge.
    const int coveredLeft = std::max(0, int(std::ceil(body.left())) + 2),
              coveredRight = std::min(image.width(), int(body.right()) - 2),
              coveredBottom = int(body.bottom() - look.bottomRadius) - 2;
    covered = coveredLeft < coveredRight && coveredBottom > 0
                  ? QRect(QPoint(coveredLeft, 0), QPoint(coveredRight - 1, coveredBottom - 1))
                  : QRect();
    const double strength = 255 * look.glass;
    for (int y = 0; y < image.height(); ++y) {
        const float first = float(wide.opacity * strength) * wideDown[y],
                    second = float(near.opacity * strength) * nearDown[y];
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto shade = [&](int from, int to) {
            for (int x = from; x < to; ++x)
                line[x] = QRgb(int(first * wideAcross[x] + second * nearAcross[x])) << 24;
        };
        if (y < coveredBottom && coveredLeft < coveredRight) {
            shade(0, coveredLeft);
            std::fill(line + coveredLeft, line + coveredRight, 0);
            shade(coveredRight, image.width());
        } else {
            shade(0, image.width());
        }
    }
    return image;
}
