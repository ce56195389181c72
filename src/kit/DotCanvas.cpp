#include "kit/DotCanvas.h"

#include "kit/PainterNode.h"

#include <QQuickWindow>

DotCanvas::DotCanvas() {
    setFlag(ItemHasContents);
    connect(this, &DotCanvas::lookChanged, this, &QQuickItem::update);
}

void DotCanvas::setTime(double time) {
    m_time = time;
    update();
}

// The picture is kept from frame to frame; the window's node lets go of it first, so that clearing it copies
// nothing.
PainterNode::Paint DotCanvas::draw(double ratio) {
    // The four spaces part the end of a scrolling text from its next run.
    if (m_bitmapText != m_text || m_bitmap.bits.isEmpty()) {
        m_bitmapText = m_text;
        m_bitmap = DotMatrix::bitmap(m_text + "    ");
    }
    const DotMotion motion{MessageMovement(m_movement), m_speed, m_colour, m_pitch};
    return [frame = m_picture.draw(motion, m_bitmap, size(), m_time, ratio),
            rect = boundingRect()](QPainter& painter) { painter.drawImage(rect, frame); };
}

void DotCanvas::redraw() {
    const double ratio = window() ? window()->effectiveDevicePixelRatio() : 0;
    if (width() * ratio < 1 || height() * ratio < 1)
        return m_pane.handBack();
    m_pane.clear();
    m_pane.update(boundingRect(), [this, ratio] { return draw(ratio); });
}

QSGNode* DotCanvas::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    const double ratio = window()->effectiveDevicePixelRatio();
    if (width() * ratio < 1 || height() * ratio < 1) {
        delete node;
        return nullptr;
    }
    PainterNode& painted = PainterNode::of(node, *window());
    painted.clear();
    painted.setPaint(boundingRect(), draw(ratio));
    return &painted;
}
