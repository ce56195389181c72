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
PainterNode::Paint DotCanvas::draw(double ratio, QRectF& area, std::optional<FramePane::Laid>* laid) {
    // The four spaces part the end of a scrolling text from its next run.
    if (m_bitmapText != m_text || m_bitmap.bits.isEmpty()) {
        m_bitmapText = m_text;
        m_bitmap = DotMatrix::bitmap(m_text + "    ");
    }
    const DotMotion motion{MessageMovement(m_movement), m_speed, m_colour, m_pitch};
    DotPicture::Shown shown = m_picture.draw(motion, m_bitmap, size(), m_time, ratio);
    // A canvas of a fraction of a pixel has its whole picture stretched to its points.
    if (const QSizeF pixels = size() * ratio; pixels != QSizeF(pixels.toSize())) {
        area = boundingRect();
        return [picture = std::move(shown.picture), rect = boundingRect()](QPainter& painter) {
            painter.drawImage(rect, picture);
        };
    }
    // Only the part that holds dots is laid over what lies under it.
    const QRectF target(QPointF(shown.corner) / ratio, QSizeF(shown.source.size()) / ratio);
    area = shown.source.isEmpty() ? QRectF() : target;
    if (laid && shown.kept && !shown.source.isEmpty())
        *laid = FramePane::Laid{shown.picture, shown.source, shown.corner};
    return [picture = std::move(shown.picture), source = QRectF(shown.source), target](QPainter& painter) {
        if (!source.isEmpty())
            painter.drawImage(target, picture, source);
    };
}

void DotCanvas::redraw() {
    const double ratio = window() ? window()->effectiveDevicePixelRatio() : 0;
    if (width() * ratio < 1 || height() * ratio < 1)
        return m_pane.handBack();
    m_pane.clear();
    m_pane.update(boundingRect(), [this, ratio](QRectF& area, std::optional<FramePane::Laid>& laid) {
        return draw(ratio, area, &laid);
    });
}

QSGNode* DotCanvas::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    const double ratio = window()->effectiveDevicePixelRatio();
    if (width() * ratio < 1 || height() * ratio < 1) {
        delete node;
        return nullptr;
    }
    PainterNode& painted = PainterNode::of(node, *window());
    painted.clear();
    QRectF area;
    painted.setPaint(boundingRect(), draw(ratio, area));
    return &painted;
}
