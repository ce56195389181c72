#include "tools/nowplaying/EqualizerCanvas.h"

#include "kit/Ink.h"

#include <cmath>

namespace {

constexpr int barCount = 4;
constexpr double barWidth = 3;
constexpr double barGap = 2.5;
constexpr double sampleSeconds = 0.12;

double sampledHeight(int bar, double time) {
    return std::abs(std::sin((0.9 * bar + 3.1) * time + bar)) * 8 + 4;
}

} // namespace

EqualizerCanvas::EqualizerCanvas() {
    setFlag(ItemHasContents);
    connect(this, &EqualizerCanvas::lookChanged, this, &QQuickItem::update);
    setImplicitSize(barCount * (barWidth + barGap) - barGap, 14);
}

double EqualizerCanvas::barHeight(int bar, double time) {
    const double sampledAt = std::floor(time / sampleSeconds) * sampleSeconds;
    const double share = std::clamp((time - sampledAt) / sampleSeconds, 0.0, 1.0);
    return std::lerp(sampledHeight(bar, sampledAt - sampleSeconds), sampledHeight(bar, sampledAt),
                     share * share * (3 - 2 * share));
}

void EqualizerCanvas::paint(QPainter& painter, double time, double height) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink::white(0.9));
    for (int bar = 0; bar < barCount; ++bar) {
        const double length = barHeight(bar, time);
        const QRectF capsule(bar * (barWidth + barGap), (height - length) / 2, barWidth, length);
        painter.drawRoundedRect(capsule, barWidth / 2, barWidth / 2);
    }
}

PainterNode::Paint EqualizerCanvas::paintOfNow() const {
    return [time = m_time, height = height()](QPainter& painter) { paint(painter, time, height); };
}

QSGNode* EqualizerCanvas::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    PainterNode& painted = PainterNode::of(node, *window());
    painted.setPaint(boundingRect(), paintOfNow());
    return &painted;
}
