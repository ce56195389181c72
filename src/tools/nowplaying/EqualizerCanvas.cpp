/*
 * Draws bars whose heights follow a sine sampled at fixed steps, with a smooth glide between the
 * samples. While the clock drives the item, follow() works out the lengths and hands a paint to
 * the FramePane. When the time property is set or the scene graph asks for the item,
 * updatePaintNode() puts the lengths into a node instead. Both ways share m_time and m_samples.
 */
#include "tools/nowplaying/EqualizerCanvas.h"

#include "kit/Ink.h"

#include <cmath>

namespace {

constexpr double barWidth = 3;
constexpr double barGap = 2.5;
constexpr double sampleSeconds = 0.12;
constexpr double stepsPerPoint = 16;

// Lies between 4 and 12, so a bar never vanishes and fits the implicit height of 14. The bar's
// number alters both speed and phase, so the bars do not move in step.
double sampledHeight(int bar, double time) {
    return std::abs(std::sin((0.9 * bar + 3.1) * time + bar)) * 8 + 4;
}

} // namespace

EqualizerCanvas::EqualizerCanvas() {
    setFlag(ItemHasContents);
    // follow() sets m_time without emitting this signal, so frames driven by the clock do not go
    // through update().
    connect(this, &EqualizerCanvas::lookChanged, this, &QQuickItem::update);
    setImplicitSize(barCount * (barWidth + barGap) - barGap, 14);
}

double EqualizerCanvas::barHeight(int bar, double time) {
    Samples samples;
    return samples.heightAt(bar, time);
}

// The samples stay for a few frames, and a sine of a time this large is dear.
double EqualizerCanvas::Samples::heightAt(int bar, double time) {
    const double sampledAt = std::floor(time / sampleSeconds) * sampleSeconds;
    // NaN equals nothing, so the first call takes samples too.
    if (sampledAt != m_sampledAt) {
        m_sampledAt = sampledAt;
        for (int each = 0; each < barCount; ++each) {
            m_from[each] = sampledHeight(each, sampledAt - sampleSeconds);
            m_to[each] = sampledHeight(each, sampledAt);
        }
    }
    const double share = std::clamp((time - sampledAt) / sampleSeconds, 0.0, 1.0);
    // Smoothstep, which starts and ends at rest: at time 0.27, sampledAt is 0.24 and share 0.25,
    // and the bar has covered 0.0625 × 2.5, about 16 %, of its way.
    return std::lerp(m_from[bar], m_to[bar], share * share * (3 - 2 * share));
}

EqualizerCanvas::Lengths EqualizerCanvas::lengthsAt(double time) {
    Samples samples;
    return lengthsAt(time, samples);
}

EqualizerCanvas::Lengths EqualizerCanvas::lengthsAt(double time, Samples& samples) {
    Lengths lengths;
    for (int bar = 0; bar < barCount; ++bar)
        lengths[bar] = std::round(samples.heightAt(bar, time) * stepsPerPoint) / stepsPerPoint;
    return lengths;
}

void EqualizerCanvas::paint(QPainter& painter, const Lengths& lengths, double height,
                            RoundedRectStamps& stamps) {
    for (int bar = 0; bar < barCount; ++bar) {
        const QRectF capsule(bar * (barWidth + barGap), (height - lengths[bar]) / 2, barWidth, lengths[bar]);
        stamps.draw(painter, capsule, barWidth / 2, Ink::white(0.9));
    }
}

PainterNode::Paint EqualizerCanvas::paintOf(const Lengths& lengths) const {
    return [lengths, height = height(), stamps = m_stamps](QPainter& painter) {
        paint(painter, lengths, height, *stamps);
    };
}

// Near the top and the foot of its glide a bar stays on the same sixteenth for a frame or two, and a frame
// with no bar moved is not drawn again.
void EqualizerCanvas::follow(double time) {
    m_time = time;
    const Lengths lengths = lengthsAt(time, m_samples);
    if (lengths == m_shown && m_pane.isShowing())
        return;
    m_shown = lengths;
    m_pane.update(boundingRect(), paintOf(lengths));
}

QSGNode* EqualizerCanvas::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    PainterNode& painted = PainterNode::of(node, *window());
    painted.setPaint(boundingRect(), paintOf(lengthsAt(m_time, m_samples)));
    return &painted;
}
