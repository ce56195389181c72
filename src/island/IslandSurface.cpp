#include "island/IslandSurface.h"

#include "island/NotchShape.h"
#include "kit/KitEngine.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>

#include <algorithm>
#include <cmath>

/// Room for the shadow around the open island.
constexpr QMarginsF shadowRoom(40, 0, 40, 64);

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
        // While the island moves, the next frames' pictures fit where the panel's would.
        const QSize room =
            m_frame && m_frame->isMoving() ? (QSizeF(window()->size()) * ratio).toSize() : QSize();
        const QImage picture = m_picture.draw(look(), size(), ratio, room);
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

// A screen of another scale wants the picture drawn anew at its own, though nothing else changed.
void IslandSurface::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemDevicePixelRatioHasChanged) {
        m_isDrawn = false;
        update();
    }
    QQuickItem::itemChange(change, data);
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

IslandPicture::Look IslandSurface::look() const {
    if (!m_frame)
        return {};
    return {.frame = m_frame->rect().translated(-position()),
            .outline = m_frame->outline().translated(-position()),
            .bottomRadius = m_frame->bottomRadius(),
            .glass = m_frame->glass(),
            .notchHeight = m_notchHeight,
            .isBlurred = m_isBlurred};
}
