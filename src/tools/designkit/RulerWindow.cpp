/*
 * Draws a backdrop and lets the user drag a rectangle over it, whose size stands on a plate
 * nearby. Press, move and release share m_start, m_current and m_dragged: a press starts an empty
 * rectangle, a move stretches it, and a release without a move closes the ruler. Both corners
 * change through measure alone, which has the old and the new area repainted.
 */
#include "tools/designkit/RulerWindow.h"

#include "core/Numbers.h"
#include "kit/Ink.h"
#include "kit/Type.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

QFont labelFont() {
    return Type::font(13, QFont::DemiBold);
}

} // namespace

RulerWindow::RulerWindow(QImage backdrop, std::function<void()> onClose)
    : m_backdrop(std::move(backdrop)), m_onClose(std::move(onClose)) {
    QSurfaceFormat translucent;
    translucent.setAlphaBufferSize(8);
    // Takes effect only if it is set before the native window is created.
    setFormat(translucent);
    setTitle("Screen ruler");
    setCursor(Qt::CrossCursor);
}

QString RulerWindow::sizeText(QSizeF size, double scale) {
    const auto whole = [](QSizeF sides) {
        return QString("%1 × %2").arg(Numbers::rounded(sides.width())).arg(Numbers::rounded(sides.height()));
    };
    // Pixels are worked out from the unrounded points: a side of 10.3 at scale 2 reads 10 pt but
    // 21 px.
    return whole(size) + " pt   ·   " + whole(size * scale) + " px";
}

QString RulerWindow::labelText() const {
    return m_start ? sizeText(measured().size(), devicePixelRatio())
                   : "Drag to measure · click or press Esc to finish";
}

QRectF RulerWindow::labelPlate() const {
    // The middle of the text's lower edge.
    const QPointF foot =
        m_start ? QPointF(measured().center().x(), qMin(measured().bottom() + 30, height() - 20.0))
                : QPointF(width() / 2.0, 90);
    const QSizeF text = QFontMetricsF(labelFont()).size(Qt::TextSingleLine, labelText());
    QRectF plate(foot - QPointF(text.width() / 2 + 10, text.height() + 6), text + QSizeF(20, 12));
    // In a window 1000 wide, a plate 300 wide around x = 950 moves from 800 to 700. A plate wider
    // than the window starts at 0.
    plate.moveLeft(qMax(0.0, qMin(plate.left(), width() - plate.width())));
    return plate;
}

void RulerWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    m_dragged = false;
    measure(event->position(), event->position());
}

void RulerWindow::mouseMoveEvent(QMouseEvent* event) {
    // A move reported at the same position does not count as a drag, so a plain click still closes
    // the ruler.
    if (!m_start || !event->buttons().testFlag(Qt::LeftButton) || event->position() == m_current)
        return;
    m_dragged = true;
    measure(*m_start, event->position());
}

void RulerWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_start && !m_dragged)
        m_onClose();
}

void RulerWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        m_onClose();
}

void RulerWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(), m_backdrop);
    painter.fillRect(QRect(QPoint(), size()), Ink::black(0.06));
    if (m_start) {
        painter.setPen(QPen(Ink::orange(), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Ink::alpha(Ink::orange(), 0.15));
        painter.drawRect(measured());
    }

    const QRectF plate = labelPlate();
    // Switched on only after the rectangle, whose thin edge is drawn without smoothing, while the
    // plate's round corners need it.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink::black(0.8));
    painter.drawRoundedRect(plate, 8, 8);
    painter.setFont(labelFont());
    painter.setPen(Qt::white);
    painter.drawText(plate, Qt::AlignCenter, labelText());
}

void RulerWindow::measure(QPointF start, QPointF current) {
    // Marks the old rectangle and label while their position is still known; otherwise traces of
    // them would stay on the screen.
    update(drawnArea());
    m_start = start;
    m_current = current;
    update(drawnArea());
}

QRect RulerWindow::drawnArea() const {
    // The outline is centred on the rectangle's edge and so reaches outside it, hence the margin.
    const QRectF area = m_start ? labelPlate() | measured().adjusted(-1, -1, 1, 1) : labelPlate();
    return area.toAlignedRect().adjusted(-1, -1, 1, 1);
}
