#include "kit/RoundedRectStamps.h"

#include <QPaintEngine>

#include <cmath>

namespace {

/// Enough for every height of every bar of a view at a few scales; a view that draws more starts again.
constexpr qsizetype stampsKept = 1024;

void drawDirectly(QPainter& painter, QRectF rect, double radius, QColor colour) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(rect, radius, radius);
}

} // namespace

void RoundedRectStamps::draw(QPainter& painter, QRectF rect, double radius, QColor colour) {
    const QTransform device = painter.deviceTransform();
    // A copy is only the same where the painter would blend the shape over what is there, whole and unturned.
    if (!painter.testRenderHint(QPainter::Antialiasing) || painter.opacity() != 1 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter.paintEngine()->type() != QPaintEngine::Raster || device.type() > QTransform::TxScale ||
        device.m11() <= 0 || device.m22() <= 0)
        return drawDirectly(painter, rect, radius, colour);

    // A pixel's margin all round, for the edge's softening.
    const QRectF shape = device.mapRect(rect);
    const QPoint corner(int(std::floor(shape.left())) - 1, int(std::floor(shape.top())) - 1);
    const Key key{shape.left() - corner.x(), shape.top() - corner.y(), shape.width(), shape.height(),
                  radius * device.m11(),     radius * device.m22(),    colour.rgba()};
    auto stamp = m_stamps.constFind(key);
    if (stamp == m_stamps.cend()) {
        if (m_stamps.size() >= stampsKept)
            m_stamps.clear();
        // Drawn where the last one was: a new picture would need a paint engine of its own, which costs
        // more than the drawing.
        const QSize size(int(std::ceil(key.left + key.width)) + 1, int(std::ceil(key.top + key.height)) + 1);
        if (m_scratch.width() < size.width() || m_scratch.height() < size.height())
            m_scratch = QImage(size.expandedTo(m_scratch.size()), QImage::Format_ARGB32_Premultiplied);
        m_scratch.fill(Qt::transparent);
        QPainter drawing(&m_scratch);
        drawing.setRenderHint(QPainter::Antialiasing);
        drawing.setTransform(device * QTransform::fromTranslate(-corner.x(), -corner.y()));
        drawDirectly(drawing, rect, radius, colour);
        drawing.end();
        stamp = m_stamps.insert(key, m_scratch.copy(QRect({}, size)));
    }

    // Copied pixel for pixel, in device pixels: where the device only moves, the copy is placed through it;
    // elsewhere where its scale undoes exactly.
    if (device.type() <= QTransform::TxTranslate)
        return painter.drawImage(QPointF(corner) - QPointF(device.dx(), device.dy()), *stamp);
    const QTransform world = painter.worldTransform();
    const double ratio = painter.device()->devicePixelRatio();
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    const bool inPixels = painter.deviceTransform().isIdentity();
    if (inPixels)
        painter.drawImage(corner, *stamp);
    painter.setWorldTransform(world);
    if (!inPixels)
        drawDirectly(painter, rect, radius, colour);
}
