#pragma once

#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>

#include <functional>

/// Paints an item straight into the window's picture with the software renderer's own painter. A small item
/// that moves all day then costs no picture of its own to clear, paint and copy again at every frame.
class PainterNode final : public QSGRenderNode {
public:
    /// A paint of one moment in the item's coordinates. It holds copies of what it draws: the item may change
    /// before the window is drawn.
    using Paint = std::function<void(QPainter&)>;

    explicit PainterNode(QQuickWindow& window) : m_window(window) {}

    /// The item's node from its last update, or a new one for its window.
    static PainterNode& of(QSGNode* node, QQuickWindow& window) {
        return node ? *static_cast<PainterNode*>(node) : *new PainterNode(window);
    }

    /// Drops the last paint, and what it holds, until the next `setPaint`.
    void clear() { m_paint = {}; }
    void setPaint(QRectF rect, Paint paint);

    void render(const RenderState* state) override;
    RenderingFlags flags() const override { return BoundedRectRendering; }
    StateFlags changedStates() const override { return {}; }
    QRectF rect() const override { return m_rect; }

private:
    QQuickWindow& m_window;
    QRectF m_rect;
    Paint m_paint;
};
