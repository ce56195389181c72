#pragma once

#include "island/FacePose.h"
#include "kit/PaintedItem.h"

/// Draws one moment of the mood face, and draws again only when the picture differs.
class FaceCanvas : public PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// The position of an `IslandMood` among its cases.
    Q_PROPERTY(int mood MEMBER m_mood NOTIFY momentChanged)
    Q_PROPERTY(double time MEMBER m_time NOTIFY momentChanged)

public:
    FaceCanvas();

    void paint(QPainter* painter) override;

signals:
    void momentChanged();

private:
    void pose();

    int m_mood = 0;
    double m_time = 0;
    FacePose m_pose;
};
