#pragma once

#include "kit/FrameFollower.h"
#include "kit/FramePane.h"
#include "kit/PainterNode.h"
#include "kit/RoundedRectStamps.h"

#include <QQuickItem>

#include <array>
#include <limits>
#include <memory>

/// Four bars that dance to the clock.
class EqualizerCanvas : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// In reference seconds.
    Q_PROPERTY(double time MEMBER m_time NOTIFY lookChanged)
    /// Whether its time follows the clock, as it does on screen.
    Q_PROPERTY(bool moving READ moving WRITE setMoving)

public:
    static constexpr int barCount = 4;
    using Lengths = std::array<double, barCount>;

    bool moving() const { return m_follower.isRunning(); }
    void setMoving(bool moving) { m_follower.setRunning(moving); }
    EqualizerCanvas();

    /// A new height is sampled every 0.12 s, and the bar glides to it until the next.
    static double barHeight(int bar, double time);
    /// The bars as drawn at `time`: to the sixteenth of a point, finer than can be seen.
    static Lengths lengthsAt(double time);
    static void paint(QPainter& painter, const Lengths& lengths, double height, RoundedRectStamps& stamps);

signals:
    void lookChanged();

private:
    /// The heights sampled on either side of a time, kept while the time stays between them.
    class Samples {
    public:
        double heightAt(int bar, double time);

    private:
        double m_sampledAt = std::numeric_limits<double>::quiet_NaN();
        Lengths m_from{}, m_to{};
    };

    static Lengths lengthsAt(double time, Samples& samples);
    void componentComplete() override {
        QQuickItem::componentComplete();
        m_follower.start();
    }

    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    PainterNode::Paint paintOf(const Lengths& lengths) const;
    void follow(double time);

    double m_time = 0;
    Samples m_samples;
    /// What its own window shows, while it shows.
    Lengths m_shown{};
    // Shared with the paints, which the window may hold after the item has gone.
    const std::shared_ptr<RoundedRectStamps> m_stamps = std::make_shared<RoundedRectStamps>();
    FramePane m_pane{*this};
    FrameFollower m_follower{*this, [this](double time) { follow(time); }};
};
