#pragma once

#include "kit/FrameFollower.h"
#include "kit/PaintedItem.h"

/// One frame of an animated sky: a function of its kind, its size and the time alone.
class SkyCanvas : public PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// A `SkyKind`.
    Q_PROPERTY(int kind MEMBER m_kind NOTIFY lookChanged)
    /// Seconds since the reference date.
    Q_PROPERTY(double time MEMBER m_time NOTIFY lookChanged)
    /// Whether its time follows the clock, as it does on screen.
    Q_PROPERTY(bool moving READ moving WRITE setMoving)

public:
    bool moving() const { return m_follower.isRunning(); }
    void setMoving(bool moving) { m_follower.setRunning(moving); }
    void paint(QPainter* painter) override;

private:
    void componentComplete() override {
        PaintedItem::componentComplete();
        m_follower.start();
    }

    int m_kind = 0;
    double m_time = 0;
    FrameFollower m_follower{*this, [this](double time) {
                                 m_time = time;
                                 update();
                             }};
};
