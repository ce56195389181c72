#pragma once

#include "kit/DotMatrix.h"
#include "kit/DotPicture.h"
#include "kit/FrameFollower.h"
#include "kit/FramePane.h"

#include <QQuickItem>

/// Draws one moment of a moving text; `DotMatrixView` adds the passing of time.
class DotCanvas : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER m_text NOTIFY lookChanged)
    /// The position of a `MessageMovement` among its cases.
    Q_PROPERTY(int movement MEMBER m_movement NOTIFY lookChanged)
    Q_PROPERTY(double speed MEMBER m_speed NOTIFY lookChanged)
    Q_PROPERTY(QColor colour MEMBER m_colour NOTIFY lookChanged)
    Q_PROPERTY(double pitch MEMBER m_pitch NOTIFY lookChanged)
    Q_PROPERTY(double time READ time WRITE setTime)
    /// Whether its time follows the clock, as it does on screen.
    Q_PROPERTY(bool moving READ moving WRITE setMoving)

public:
    DotCanvas();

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
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    /// The paint of now, at `ratio` pixels a point, and the part of the canvas that it draws in; `laid` says
    /// what it lays if it lays only a part of a kept picture.
    PainterNode::Paint draw(double ratio, QRectF& area, std::optional<FramePane::Laid>* laid = nullptr);
    /// The frame of now, in the item's own window while it has one.
    void redraw();

    QString m_text;
    int m_movement = 0;
    double m_speed = 0;
    QColor m_colour = Qt::white;
    double m_pitch = 2.5;
    double m_time = 0;

    QString m_bitmapText;
    DotMatrix::Bitmap m_bitmap;
    DotPicture m_picture;
    FramePane m_pane{*this};
    FrameFollower m_follower{*this, [this](double time) {
                                 m_time = time;
                                 redraw();
                             }};
};
