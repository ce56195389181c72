#include "kit/DotCanvas.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include <cmath>

namespace {

constexpr int phases = 4;

void stamp(QImage& frame, const QImage& coverage, QPoint corner, QRgb colour, double opacity) {
    const QRect area = QRect(corner, coverage.size()) & frame.rect();
    const int strength = int(opacity * 256);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(frame.scanLine(y));
        const uchar* covered = coverage.constScanLine(y - corner.y());
        for (int x = area.left(); x <= area.right(); ++x) {
            const int alpha = qMin(qAlpha(line[x]) + (covered[x - corner.x()] * strength >> 8), 255);
            line[x] = qPremultiply((colour & RGB_MASK) | QRgb(alpha) << 24);
        }
    }
}

} // namespace

DotCanvas::DotCanvas() {
    setFlag(ItemHasContents);
    connect(this, &DotCanvas::lookChanged, this, &QQuickItem::update);
}

void DotCanvas::setTime(double time) {
    m_time = time;
    update();
}

void DotCanvas::prepareStamps(double diameter) {
    if (diameter == std::exchange(m_stampDiameter, diameter))
        return;
    m_stamps.clear();
    const int side = int(std::ceil(diameter)) + 1;
    for (int i = 0; i < phases * phases; ++i) {
        QImage coverage(side, side, QImage::Format_Alpha8);
        coverage.fill(0);
        QPainter painter(&coverage);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(
            QRectF(double(i % phases) / phases, double(i / phases) / phases, diameter, diameter));
        painter.end();
        m_stamps << coverage;
    }
}

void DotCanvas::draw(double ratio) {
    const DotMotion motion{MessageMovement(m_movement), m_speed, m_colour, m_pitch};
    prepareStamps(motion.diameter() * ratio);
    if (const QSize pixels = (size() * ratio).toSize(); m_frame.size() != pixels)
        m_frame = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    m_frame.fill(Qt::transparent);

    // The four spaces part the end of a scrolling text from its next run.
    motion.dots(DotMatrix::bitmap(m_text + "    "), size(), m_time, m_dots);
    for (const DotMotion::Dot& dot : std::as_const(m_dots)) {
        const QPoint fine = (dot.position * ratio * phases).toPoint();
        const QPoint phase(fine.x() & (phases - 1), fine.y() & (phases - 1));
        stamp(m_frame, m_stamps.at(phase.y() * phases + phase.x()), (fine - phase) / phases, dot.colour,
              dot.opacity);
    }
}

QSGNode* DotCanvas::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    const double ratio = window()->effectiveDevicePixelRatio();
    if (width() * ratio < 1 || height() * ratio < 1) {
        delete node;
        return nullptr;
    }
    draw(ratio);
    auto* image = static_cast<QSGImageNode*>(node);
    if (!image) {
        image = window()->createImageNode();
        image->setOwnsTexture(true);
    }
    image->setTexture(window()->createTextureFromImage(m_frame, QQuickWindow::TextureHasAlphaChannel));
    image->setRect(boundingRect());
    return image;
}
