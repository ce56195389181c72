#pragma once

#include <QPainter>
#include <QQuickPaintedItem>

/// The base of items drawn with `QPainter`: antialiased, and drawn again whenever a property that notifies
/// through `lookChanged` changes.
class PaintedItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    PaintedItem() {
        setAntialiasing(true);
        connect(this, &PaintedItem::lookChanged, this, [this] { update(); });
    }

signals:
    void lookChanged();

protected:
    /// Device pixels to a point.
    static double pixelRatio(const QPainter& painter) { return painter.deviceTransform().m11(); }
};
