#pragma once

#include "core/Clock.h"
#include "island/FacePose.h"
#include "kit/FramePane.h"
#include "kit/RoundedRectStamps.h"
#include "platform/PointerMoves.h"

#include <QQuickItem>

#include <memory>

/// The small living face of the island. It is on screen all day, so it draws only when the picture differs,
/// and wakes for every frame only while it moves.
class BuddyFace : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The position of an `IslandMood` among its cases.
    Q_PROPERTY(int mood MEMBER m_mood NOTIFY moodChanged)

public:
    BuddyFace();

    static void paint(QPainter& painter, const FacePose& pose, QRectF bounds, RoundedRectStamps& stamps);

signals:
    void moodChanged();

private:
    void componentComplete() override;
    void pose();
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    PainterNode::Paint paintOfNow() const;

    int m_mood = 0;
    FacePose m_pose;
    FaceWatch m_watch;
    Clock::Timer m_nextPose;
    Clock::Timer m_frames;
    std::unique_ptr<PointerMoves::Wait> m_nextMove;
    // Shared with the paints, which the window may hold after the item has gone.
    const std::shared_ptr<RoundedRectStamps> m_stamps = std::make_shared<RoundedRectStamps>();
    FramePane m_pane{*this};
};
