#include "kit/DotCanvas.h"

#include "kit/PainterNode.h"

#include <QPainter>
#include <QQuickWindow>

#include <cmath>

namespace {

constexpr int phases = 4;

/// Adds one dot's coverage to the frame; `shade` gives the premultiplied pixel of the dot's colour at an
/// alpha.
template <class Shade>
void stamp(QImage& frame, const QImage& coverage, QPoint corner, double opacity, Shade shade) {
    const QRect area = QRect(corner, coverage.size()) & frame.rect();
    const int strength = int(opacity * 256);
    uchar* const bits = frame.bits();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + y * frame.bytesPerLine());
        const uchar* covered = coverage.constScanLine(y - corner.y());
        for (int x = area.left(); x <= area.right(); ++x)
            line[x] = shade(qMin(qAlpha(line[x]) + (covered[x - corner.x()] * strength >> 8), 255));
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

const DotCanvas::Shades& DotCanvas::shadesOf(QRgb colour) {
    if (colour != m_shadesColour || m_shades[255] == 0) {
        m_shadesColour = colour;
        for (int alpha = 0; alpha < 256; ++alpha)
            m_shades[alpha] = qPremultiply((colour & RGB_MASK) | QRgb(alpha) << 24);
    }
    return m_shades;
}

// The picture is kept from frame to frame; the window's node lets go of it first, so that clearing it copies
// nothing.
void DotCanvas::draw(double ratio) {
    const DotMotion motion{MessageMovement(m_movement), m_speed, m_colour, m_pitch};
    prepareStamps(motion.diameter() * ratio);
    const QSize size = (this->size() * ratio).toSize();
    if (m_frame.size() != size)
        m_frame = QImage(size, QImage::Format_ARGB32_Premultiplied);
    m_frame.fill(Qt::transparent);

    // The four spaces part the end of a scrolling text from its next run.
    if (m_bitmapText != m_text || m_bitmap.bits.isEmpty()) {
        m_bitmapText = m_text;
        m_bitmap = DotMatrix::bitmap(m_text + "    ");
    }
    motion.dots(m_bitmap, this->size(), m_time, m_dots);
    for (const DotMotion::Dot& dot : std::as_const(m_dots)) {
        const QPoint fine = (dot.position * ratio * phases).toPoint();
        const QPoint phase(fine.x() & (phases - 1), fine.y() & (phases - 1));
        const QImage& coverage = m_stamps.at(phase.y() * phases + phase.x());
        // A spectrum changes its colour at every column, too often for a table of its shades.
        if (motion.movement == MessageMovement::spectrum) {
            stamp(m_frame, coverage, (fine - phase) / phases, dot.opacity,
                  [&dot](int alpha) { return qPremultiply((dot.colour & RGB_MASK) | QRgb(alpha) << 24); });
        } else {
            const Shades& shades = shadesOf(dot.colour);
            stamp(m_frame, coverage, (fine - phase) / phases, dot.opacity,
                  [&shades](int alpha) { return shades[alpha]; });
        }
    }
}

void DotCanvas::redraw() {
    const double ratio = window() ? window()->effectiveDevicePixelRatio() : 0;
    if (width() * ratio < 1 || height() * ratio < 1)
        return m_pane.handBack();
    m_pane.clear();
    m_pane.update(boundingRect(), [this, ratio]() -> PainterNode::Paint {
        draw(ratio);
        return
            [frame = m_frame, rect = boundingRect()](QPainter& painter) { painter.drawImage(rect, frame); };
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
    draw(ratio);
    painted.setPaint(boundingRect(), [frame = m_frame, rect = boundingRect()](QPainter& painter) {
        painter.drawImage(rect, frame);
    });
    return &painted;
}
