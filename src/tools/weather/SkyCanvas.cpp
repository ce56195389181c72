#include "tools/weather/SkyCanvas.h"

#include <QQuickWindow>
#include <QSGImageNode>

SkyCanvas::SkyCanvas() {
    setFlag(ItemHasContents);
}

void SkyCanvas::setKind(int kind) {
    if (kind == std::exchange(m_kind, kind))
        return;
    redraw();
    emit lookChanged();
}

void SkyCanvas::setTime(double time) {
    if (time == std::exchange(m_time, time))
        return;
    redraw();
    emit lookChanged();
}

void SkyCanvas::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        redraw();
}

void SkyCanvas::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        redraw();
}

// Most skies move by a fraction of a pixel a frame, and some rest for a while: a frame that looks as the last
// one did costs the window nothing.
void SkyCanvas::redraw() {
    const double ratio = window() ? window()->effectiveDevicePixelRatio() : 0;
    if (width() * ratio < 1 || height() * ratio < 1) {
        m_frameIsNew = !m_frame.isNull();
        m_frame = {};
        m_pane.handBack();
    } else {
        // Drawn into the memory of the frame before last, copied only while the window still holds that one.
        m_picture.frame(SkyKind(m_kind), size(), ratio, m_time, m_next);
        if (m_next == m_frame)
            return;
        std::swap(m_frame, m_next);
        m_frameIsNew = true;
        // It draws the frame of the moment it is called at, and holds nothing, so it costs no allocation.
        return m_pane.update(QRectF({}, SkyPicture::room(size())), [this](QPainter& painter) {
            painter.drawImage(QRectF({}, SkyPicture::room(size())), m_frame);
        });
    }
}

QSGNode* SkyCanvas::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    if (m_frame.isNull()) {
        delete node;
        return nullptr;
    }
    auto* image = static_cast<QSGImageNode*>(node);
    if (!image) {
        image = window()->createImageNode();
        image->setOwnsTexture(true);
        m_frameIsNew = true;
    }
    if (std::exchange(m_frameIsNew, false))
        image->setTexture(window()->createTextureFromImage(m_frame, QQuickWindow::TextureHasAlphaChannel));
    image->setRect({{}, SkyPicture::room(size())});
    return image;
}
