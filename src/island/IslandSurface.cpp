#include "island/IslandSurface.h"

#include "island/NotchShape.h"
#include "kit/Ink.h"
#include "kit/KitEngine.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>

#include <algorithm>
#include <cmath>

namespace {

struct DropShadow {
    double opacity, radius, drop;
};
constexpr DropShadow wide{0.22, 24, 12}, near{0.08, 7, 2};
constexpr QMarginsF shadowRoom(40, 0, 40, 64);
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

} // namespace

IslandSurface::IslandSurface() {
    setFlag(ItemHasContents);
    connect(this, &IslandSurface::lookChanged, this, [this] {
        m_isDrawn = false;
        update();
    });
}

// The island's picture is drawn at the window's scale and handed to the window as it is. A painted item would
// share its picture with the window's copy and so copy all of it again whenever it begins to draw at a new
// size, which the island does at every frame of its growth.
//
// Closed, the island's middle is one opaque black rectangle from the top edge to the bottom, clear of the
// ears and the curved corners. The window then draws a moving view over it as a fill, without clearing and
// blending the island's own picture under it at every frame.
QSGNode* IslandSurface::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(oldNode);
    const double ratio = window()->effectiveDevicePixelRatio();
    const QSize pixels(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
    if (pixels.isEmpty()) {
        delete node;
        m_isDrawn = false;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        m_isDrawn = false;
    }
    if (!m_isDrawn || node->texture()->textureSize() != pixels) {
        QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        painter.scale(pixels.width() / width(), pixels.height() / height());
        paint(&painter);
        painter.end();
        node->setTexture(window()->createTextureFromImage(picture));
        m_isDrawn = true;
    }
    node->setRect(boundingRect());

    auto* solid = static_cast<QSGRectangleNode*>(node->firstChild());
    const QRectF inside = closedMiddle();
    if (inside.isEmpty()) {
        delete solid;
        return node;
    }
    if (!solid) {
        solid = window()->createRectangleNode();
        solid->setColor(Qt::black);
        solid->setFlag(QSGNode::OwnedByParent);
        node->appendChildNode(solid);
    }
    solid->setRect(inside);
    return node;
}

QRectF IslandSurface::closedMiddle() const {
    if (!m_frame || m_frame->glass() > 0)
        return {};
    const QRectF body = m_frame->rect().translated(-position());
    const double ear = NotchShape().earRadius, corner = std::max(body.height() - ear, 0.0) / 1.2;
    const QRectF inside(QPointF(std::ceil(body.left() + ear + corner), std::ceil(body.top())),
                        QPointF(std::floor(body.right() - ear - corner), std::floor(body.bottom())));
    return inside.isValid() ? inside : QRectF();
}

void IslandSurface::setFrame(AnimatedFrame* frame) {
    m_frame = frame;
    if (!frame)
        return;
    connect(frame, &AnimatedFrame::changed, this, &IslandSurface::follow);
    connect(frame, &AnimatedFrame::movingChanged, this, &IslandSurface::offerBackdrop);
    follow();
}

void IslandSurface::setCovered(bool covered) {
    m_isCovered = covered;
    offerBackdrop();
}

void IslandSurface::componentComplete() {
    QQuickItem::componentComplete();
    offerBackdrop();
}

void IslandSurface::follow() {
    const QRect bounds =
        (m_frame->rect() + (m_frame->glass() > 0 ? shadowRoom : QMarginsF())).toAlignedRect();
    setPosition(bounds.topLeft());
    setSize(bounds.size());
    m_isDrawn = false;
    update();
    offerBackdrop();
}

void IslandSurface::offerBackdrop() {
    if (!isComponentComplete())
        return;
    FrameTicker& frames = KitEngine::of(*this).frames();
    if (!m_frame || m_frame->isMoving() || m_isCovered || m_frame->glass() > 0)
        return frames.setBackdrop({}, {});
    // As `paint` draws the closed island, where the window draws its picture.
    frames.setBackdrop(mapRectToScene(boundingRect()), [outline = m_frame->outline().translated(-position()),
                                                        corner = mapToScene({})](QPainter& painter) {
        painter.translate(corner);
        painter.fillPath(outline, Qt::black);
    });
}

// The blur of a rectangle is the product of a blurred row and a blurred column, and at these radii the
// island's corners make no visible difference.
QImage IslandSurface::shadow() const {
    const double ear = NotchShape().earRadius;
    const QRectF body = m_frame->rect().translated(-position()).adjusted(ear, 0, -ear, 0);
    QImage image(size().toSize(), QImage::Format_ARGB32_Premultiplied);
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
              coveredBottom = int(body.bottom() - m_frame->bottomRadius()) - 2;
    const double strength = 255 * m_frame->glass();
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

// The painter keeps the colour table of every gradient that it has drawn, up to sixty of about 12 KB each,
// and each frame of an opening has a tint of its own: as gradients, they would fill that table at every
// opening. Only the open island's is a gradient; a frame on the way has a column of colours that it makes
// alike.
QBrush IslandSurface::tint() const {
    const double through = 0.2 * m_frame->glass();
    const QColor below =
        m_isBlurred ? Ink::black(1 - through)
                    : Ink::rgb(frost.redF() * through, frost.greenF() * through, frost.blueF() * through);
    if (m_frame->glass() >= 1) {
        QLinearGradient gradient(0, m_notchHeight, 0, m_notchHeight + fadeHeight);
        gradient.setColorAt(0, Qt::black);
        gradient.setColorAt(1, below);
        return gradient;
    }
    const QRgb end = qPremultiply(below.rgba());
    // A row more at either end, black above and the tint below: where the window's scale is not whole, the
    // picture is drawn smoothly, and its first row would be blended with the last that it repeats from.
    QImage column(1, std::max(1, int(std::ceil(height()))) + 2, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < column.height(); ++y) {
        const double share = std::clamp((y - 0.5 - m_notchHeight) / fadeHeight, 0.0, 1.0);
        const auto mix = [share](int from, int to) { return int(std::lround(from + (to - from) * share)); };
        column.setPixel(
            0, y, qRgba(mix(0, qRed(end)), mix(0, qGreen(end)), mix(0, qBlue(end)), mix(255, qAlpha(end))));
    }
    QBrush brush(column);
    brush.setTransform(QTransform::fromTranslate(0, -1));
    return brush;
}

void IslandSurface::paint(QPainter* painter) {
    if (!m_frame)
        return;
    const QPainterPath outline = m_frame->outline().translated(-position());
    if (m_frame->glass() <= 0)
        return painter->fillPath(outline, Qt::black);

    // The glass replaces the shadow under it, so only the desktop around the island is darkened.
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawImage(0, 0, shadow());
    painter->fillPath(outline, tint());
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->strokePath(
        outline, QPen(Ink::white(0.14 * m_frame->glass()), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
}
