#include "kit/PainterNode.h"

#include <QSGRendererInterface>

void PainterNode::setPaint(QRectF rect, Paint paint) {
    m_rect = rect;
    m_paint = std::move(paint);
    markDirty(DirtyMaterial);
}

void PainterNode::render(const RenderState* state) {
    auto* painter = static_cast<QPainter*>(
        m_window.rendererInterface()->getResource(&m_window, QSGRendererInterface::PainterResource));
    if (!painter || !m_paint)
        return;
    // The clip comes in the window's coordinates, so it goes first. An empty one is an item that its clip
    // hides wholly, or with nothing of it to draw again.
    if (const QRegion* clip = state->clipRegion()) {
        if (clip->isEmpty())
            return;
        painter->setClipRegion(*clip, Qt::ReplaceClip);
    }
    painter->setTransform(matrix()->toTransform());
    painter->setOpacity(inheritedOpacity());
    painter->setRenderHint(QPainter::Antialiasing);
    m_paint(*painter);
}
