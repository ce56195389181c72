#pragma once

#include "kit/FrameFollower.h"
#include "kit/FramePane.h"
#include "kit/PainterNode.h"

#include <QQuickItem>

/// Four bars that dance to the clock.
class EqualizerCanvas : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// In reference seconds.
    Q_PROPERTY(double time MEMBER m_time NOTIFY lookChanged)
    /// Whether its time follows the clock, as it does on screen.
    Q_PROPERTY(bool moving READ moving WRITE setMoving)

public:
    bool moving() const { return m_follower.isRunning(); }
    void setMoving(bool moving) { m_follower.setRunning(moving); }
    EqualizerCanvas();

    /// A new height is sampled every 0.12 s, and the bar glides to it until the next.
    static double barHeight(int bar, double time);
    static void paint(QPainter& painter, double time, double height);

signals:
    void lookChanged();

private:
    void componentComplete() override {
        QQuickItem::componentComplete();
        m_follower.start();
    }

    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    PainterNode::Paint paintOfNow() const;

    double m_time = 0;
    FramePane m_pane{*this};
    FrameFollower m_follower{*this, [this](double time) {
                                 m_time = time;
                                 m_pane.update(boundingRect(), paintOfNow());
                             }};
};
