/*
 * Paints a still picture over the window and, where the pointer is, a round magnified patch of it,
 * until a click reports the colour beneath. Mouse events move m_pointer through pointAt(), which
 * asks for repaints, and paintEvent() then draws the picture and the glass from that one value.
 * Painting and picking both go through pixelAt(), so the colour written in the glass is the one
 * that a click sends.
 */
#include "linux/MagnifierWindow.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

/// The glass shows this many pixels to each side of the chosen one, each as a square cell.
constexpr int reach = 7;
constexpr int cellSize = 9;
constexpr double radius = (reach + 0.5) * cellSize;

QRect glassArea(QPointF centre) {
    // Comes to 72 for a radius of 67.5: the ring's 5-wide pen reaches 70 from the centre, and the
    // rest covers the half-pixel shift and rounding.
    constexpr int half = int(radius) + 5;
    return {centre.toPoint() - QPoint(half, half), QSize(2 * half, 2 * half)};
}

} // namespace

MagnifierWindow::MagnifierWindow(QImage picture) : m_picture(std::move(picture)) {
    setTitle("Colour sampler");
    setCursor(Qt::BlankCursor);
}

bool MagnifierWindow::event(QEvent* event) {
    const auto* pointer = event->isSinglePointEvent() ? static_cast<QSinglePointEvent*>(event) : nullptr;
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
        pointAt(pointer->position());
        break;
    case QEvent::Leave:
        pointAt(std::nullopt);
        break;
    case QEvent::MouseButtonPress:
        m_isPressed = true;
        break;
    case QEvent::MouseButtonRelease:
        // A release counts only if its press came to this window, so a button already held when
        // the window opens picks nothing.
        if (std::exchange(m_isPressed, false))
            emit picked(pointer->button() == Qt::LeftButton
                            ? m_picture.pixelColor(pixelAt(pointer->position()))
                            : QColor());
        break;
    default:
        break;
    }
    return QRasterWindow::event(event);
}

void MagnifierWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(), m_picture);
    if (m_pointer)
        paintGlass(painter);
}

void MagnifierWindow::paintGlass(QPainter& painter) const {
    const QPoint pixel = pixelAt(*m_pointer);
    const QColor colour = m_picture.pixelColor(pixel);
    QImage cells = m_picture.copy(pixel.x() - reach, pixel.y() - reach, 2 * reach + 1, 2 * reach + 1);
    cells.setDevicePixelRatio(1);
    QBrush magnified(cells);
    // The patch is 15 cells wide, so cell 7 starts at -67.5 + 7 * 9 = -4.5 and ends at 4.5, which
    // centres the chosen pixel on the pointer.
    magnified.setTransform(QTransform::fromTranslate(-radius, -radius).scale(cellSize, cellSize));

    painter.translate(m_pointer->toPoint() + QPointF(0.5, 0.5));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 0, 150), 5));
    painter.setBrush(magnified);
    painter.drawEllipse(QPointF(), radius, radius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 3));
    painter.drawEllipse(QPointF(), radius, radius);

    constexpr double mark = (cellSize + 1) / 2.0;
    painter.setPen(qGray(colour.rgb()) > 140 ? Qt::black : Qt::white);
    painter.drawRect(QRectF(-mark, -mark, 2 * mark, 2 * mark));

    const QRectF plate(-34, 24, 68, 20);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 204));
    painter.drawRoundedRect(plate, 10, 10);
    QFont font("monospace");
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(plate, Qt::AlignCenter, colour.name().toUpper());
}

void MagnifierWindow::pointAt(std::optional<QPointF> pointer) {
    // The old place is repainted too, or the last glass would stay on the screen.
    for (const auto& place : {std::exchange(m_pointer, pointer), pointer})
        if (place)
            update(glassArea(*place));
}

QPoint MagnifierWindow::pixelAt(QPointF position) const {
    const QPoint pixel = (position * devicePixelRatio()).toPoint();
    // Rounding can step past the last pixel: at a ratio of 2, 99.8 becomes 200 in a picture 200
    // wide, and is brought back to 199.
    return {std::clamp(pixel.x(), 0, m_picture.width() - 1),
            std::clamp(pixel.y(), 0, m_picture.height() - 1)};
}
