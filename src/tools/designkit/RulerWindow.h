#pragma once

#include <QImage>
#include <QRasterWindow>

#include <functional>
#include <optional>

/// The nearly clear window in which a dragged rectangle is measured.
class RulerWindow : public QRasterWindow {
public:
    /// `onClose` is called for a click without a drag, and for Escape.
    RulerWindow(QImage backdrop, std::function<void()> onClose);

    /// The size in points, and in pixels at `scale` pixels to a point.
    static QString sizeText(QSizeF size, double scale);
    /// The size of the rectangle, or a hint before there is one.
    QString labelText() const;
    /// The dark plate behind the label.
    QRectF labelPlate() const;

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    void measure(QPointF start, QPointF current);
    QRectF measured() const { return QRectF(*m_start, m_current).normalized(); }
    QRect drawnArea() const;

    const QImage m_backdrop;
    const std::function<void()> m_onClose;
    std::optional<QPointF> m_start;
    QPointF m_current;
    bool m_dragged = false;
};
