#pragma once

#include "kit/FrameFollower.h"
#include "kit/FramePane.h"
#include "tools/weather/SkyPicture.h"

#include <QQuickItem>

/// One frame of an animated sky: a function of its kind, its size and the time alone. It is drawn all day on
/// the closed island, so it hands the window a frame only when the frame differs from the last.
class SkyCanvas : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// A `SkyKind`.
    Q_PROPERTY(int kind READ kind WRITE setKind NOTIFY lookChanged)
    /// Seconds since the reference date.
    Q_PROPERTY(double time READ time WRITE setTime NOTIFY lookChanged)
    /// Whether its time follows the clock, as it does on screen.
    Q_PROPERTY(bool moving READ moving WRITE setMoving)

public:
    SkyCanvas();

    int kind() const { return m_kind; }
    void setKind(int kind);
    double time() const { return m_time; }
    void setTime(double time);
    bool moving() const { return m_follower.isRunning(); }
    void setMoving(bool moving) { m_follower.setRunning(moving); }

signals:
    void lookChanged();

private:
    void componentComplete() override {
        QQuickItem::componentComplete();
        m_follower.start();
    }
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    /// Draws the frame of now, and asks the window for a frame if it looks new.
    void redraw();

    int m_kind = 0;
    double m_time = 0;
    SkyPicture m_picture;
    QImage m_frame;
    QImage m_next;
    bool m_frameIsNew = false;
    FramePane m_pane{*this};
    FrameFollower m_follower{*this, [this](double time) { setTime(time); }};
};
