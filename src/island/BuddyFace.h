#pragma once

#include "core/Clock.h"
#include "island/FacePose.h"
#include "kit/PaintedItem.h"

/// The small living face of the island. It is on screen all day, so it draws only when the picture differs,
/// and wakes for every frame only while it moves.
class BuddyFace : public PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// The position of an `IslandMood` among its cases.
    Q_PROPERTY(int mood MEMBER m_mood NOTIFY moodChanged)

public:
    BuddyFace();

    void paint(QPainter* painter) override;

signals:
    void moodChanged();

private:
    void componentComplete() override;
    void pose();

    int m_mood = 0;
    FacePose m_pose;
    Clock::Timer m_nextPose;
    Clock::Timer m_frames;
};
