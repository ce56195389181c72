#pragma once

#include <QImage>
#include <QRasterWindow>

#include <optional>

/// A still picture of one screen, with a magnifying glass in place of the pointer.
class MagnifierWindow : public QRasterWindow {
    Q_OBJECT

public:
    explicit MagnifierWindow(QImage picture);

signals:
    /// Invalid for a click with any button but the first.
    void picked(const QColor& colour);

private:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void paintGlass(QPainter& painter) const;
    void pointAt(std::optional<QPointF> pointer);
    QPoint pixelAt(QPointF position) const;

    QImage m_picture;
    std::optional<QPointF> m_pointer;
    bool m_isPressed = false;
};
