#pragma once

#include "island/IslandLayout.h"

#include <QPainterPath>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

/// The island's frame as it is drawn just now, on its way to the frame of its state.
class AnimatedFrame : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QRectF rect READ rect NOTIFY changed)

public:
    explicit AnimatedFrame(const IslandFrame& closed);

    /// Opening eases out; every other change springs.
    void moveTo(const IslandFrame& frame, bool isExpanded);

    QRectF rect() const { return m_now.frame.rect(); }
    double bottomRadius() const { return m_now.frame.radius; }
    /// From 0 for the black island to 1 for the glass one.
    double glass() const { return qBound(0.0, m_now.glass, 1.0); }
    bool isMoving() const { return m_animation.state() == QAbstractAnimation::Running; }
    QPainterPath outline() const;
    Q_INVOKABLE bool contains(QPointF panelPoint) const { return outline().contains(panelPoint); }

signals:
    void changed();
    void movingChanged();

private:
    struct Look {
        IslandFrame frame;
        double glass = 0;
        bool operator==(const Look&) const = default;
    };

    void advance(double fraction);

    Look m_from;
    Look m_now;
    Look m_target;
    bool m_isOpening = false;
    QVariantAnimation m_animation;
};
