#include "tools/teleprompter/ScriptCanvas.h"

#include "core/Numbers.h"
#include "core/Text.h"
#include "kit/Type.h"

#include <cmath>

namespace {

constexpr double extraLineSpacing = 6;
constexpr double firstLineShare = 0.35;
constexpr double fadeShare = 0.15;
/// A longer paragraph is set a piece at a time.
constexpr qsizetype pieceLength = 2000;

} // namespace

ScriptCanvas::ScriptCanvas() {
    connect(this, &ScriptCanvas::typeChanged, this, &ScriptCanvas::startOver);
    connect(this, &QQuickItem::widthChanged, this, &ScriptCanvas::startOver);
}

void ScriptCanvas::startOver() {
    m_unset = 0;
    m_lines.clear();
    m_pictures.clear();
    update();
}

QFont ScriptCanvas::font() const {
    // A stored size may be anything, and a line's picture must stay within reason.
    return Type::font(std::clamp(m_fontSize, 1.0, 400.0), QFont::DemiBold);
}

double ScriptCanvas::linePitch() const {
    return std::round(1.2 * font().pixelSize()) + extraLineSpacing;
}

void ScriptCanvas::setLinesUpTo(qsizetype count) {
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // A script can be megabytes long, so it is read from where the set lines end, and no further than needed.
    while (m_lines.size() < count && m_unset <= m_script.size()) {
        const QStringView rest = QStringView(m_script).sliced(m_unset);
        qsizetype length = 0;
        while (length < rest.size() && length <= pieceLength && !Text::isLineBreak(rest[length]))
            ++length;
        const bool isLonger = length > pieceLength;
        const QStringView paragraph = rest.first(std::min(length, pieceLength));
        // Past the break, where a carriage return with a line feed is one; past the end after the last line.
        qsizetype next = m_unset + length + (rest.sliced(length).startsWith(u"\r\n") ? 2 : 1);
        QTextLayout layout(paragraph.toString(), font());
        layout.setTextOption(wrapping);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width());
            // The piece's last line may go on in the rest of its paragraph: that line is set again from
            // there.
            if (isLonger && line.textStart() + line.textLength() == pieceLength) {
                next = m_unset + (line.textStart() > 0 ? line.textStart() : pieceLength);
                if (line.textStart() > 0)
                    break;
            }
            m_lines << Text::trimSpaces(paragraph.sliced(line.textStart(), line.textLength()));
        }
        layout.endLayout();
        m_unset = next;
    }
}

QImage ScriptCanvas::picture(const QString& line, double ratio) const {
    const QRectF box(0, 0, width(), linePitch());
    QImage image((box.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font());
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip | Qt::TextExpandTabs, line);
    return image;
}

void ScriptCanvas::paint(QPainter* painter) {
    const double ratio = pixelRatio(*painter), pitch = linePitch();
    const double top = height() * firstLineShare - extraLineSpacing / 2 - m_offset;
    const qsizetype first = qMax<qint64>(Numbers::truncated(-top / pitch), 0);
    const qsizetype end = Numbers::truncated(std::ceil((height() - top) / pitch));
    setLinesUpTo(end);

    // Each line is shared between the two rows of pixels that it lies between, so that it glides.
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    QHash<qsizetype, QImage> inView;
    for (qsizetype i = first; i < qMin(end, m_lines.size()); ++i) {
        QImage& image = inView[i] = m_pictures.value(i);
        if (image.isNull() || image.devicePixelRatio() != ratio)
            image = picture(m_lines.at(i), ratio);
        const double row = (top + double(i) * pitch) * ratio, upper = std::floor(row);
        painter->setOpacity(1);
        painter->drawImage(QPointF(0, upper / ratio), image);
        painter->setOpacity(row - upper);
        painter->drawImage(QPointF(0, (upper + 1) / ratio), image);
    }
    m_pictures = inView;

    QLinearGradient mask(0, 0, 0, height());
    mask.setStops(
        {{0, Qt::transparent}, {fadeShare, Qt::black}, {1 - fadeShare, Qt::black}, {1, Qt::transparent}});
    painter->setOpacity(1);
    painter->setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter->fillRect(boundingRect(), mask);
}
