/*
 * Tells whether a point hits an item with rounded corners, by its distance from the nearest centre
 * that a corner circle could have.
 */
#pragma once

#include <QQuickItem>

/// A containment mask that rounds the corners of an item.
class HitShape : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* item MEMBER m_item)
    Q_PROPERTY(double radius MEMBER m_radius)

public:
    Q_INVOKABLE bool contains(const QPointF& point) const {
        const QRectF bounds = m_item->boundingRect();
        const double radius = qMin(m_radius, qMin(bounds.width(), bounds.height()) / 2);
        // Clamps the point into the item inset by the radius: in a 100 by 40 item with radius 20,
        // (5, 5) goes to (20, 20), about 21.2 away, and misses.
        const QPointF nearest(qMax(radius, qMin(point.x(), bounds.width() - radius)),
                              qMax(radius, qMin(point.y(), bounds.height() - radius)));
        return QLineF(point, nearest).length() <= radius;
    }

private:
    QQuickItem* m_item = nullptr;
    double m_radius = 0;
};
