#include "kit/DotPicture.h"

#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace {

constexpr int phases = DotPicture::phases;
/// Columns stamped beyond those that show, so that a long text is stamped again only every few seconds.
constexpr int spareColumns = 256;

/// Adds one dot's coverage to the picture; `shade` gives the premultiplied pixel of the dot's colour at an
/// alpha. Coverages add up to full, in any order, where two dots touch.
template <class Shade>
QRect stamp(QImage& picture, const QImage& coverage, QPoint corner, double opacity, Shade shade) {
    const QRect area = QRect(corner, coverage.size()) & picture.rect();
    const int strength = int(opacity * 256);
    uchar* const bits = picture.bits();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + y * picture.bytesPerLine());
        const uchar* covered = coverage.constScanLine(y - corner.y());
        for (int x = area.left(); x <= area.right(); ++x)
            line[x] = shade(qMin(qAlpha(line[x]) + (covered[x - corner.x()] * strength >> 8), 255));
    }
    return area;
}

/// The pixel that a position in quarters of a pixel falls in, and its quarter there.
std::pair<int, int> pixelAndPhase(int fine) {
    const int phase = fine & (phases - 1);
    return {(fine - phase) / phases, phase};
}

} // namespace

void DotPicture::start(QSizeF size, double ratio, double diameter, bool clear) {
    const QSize pixels = (size * ratio).toSize();
    if (m_frame.size() != pixels)
        m_frame = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    if (clear) {
        m_frame.fill(Qt::transparent);
        m_inked = {};
    }
    if (diameter == std::exchange(m_stampDiameter, diameter))
        return;
    m_stamps.clear();
    m_glide = {};
    const int side = int(std::ceil(diameter)) + 1;
    for (int i = 0; i < phases * phases; ++i) {
        QImage coverage(side, side, QImage::Format_Alpha8);
        coverage.fill(0);
        QPainter painter(&coverage);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(
            QRectF(double(i % phases) / phases, double(i / phases) / phases, diameter, diameter));
        painter.end();
        m_stamps << coverage;
    }
}

const DotPicture::Shades& DotPicture::shadesOf(QRgb colour) {
    if (colour != m_shadesColour || m_shades[255] == 0) {
        m_shadesColour = colour;
        for (int alpha = 0; alpha < 256; ++alpha)
            m_shades[alpha] = qPremultiply((colour & RGB_MASK) | QRgb(alpha) << 24);
    }
    return m_shades;
}

const QImage& DotPicture::stampEach(const DotMotion& motion, const DotMatrix::Bitmap& bitmap, QSizeF size,
                                    double time, double ratio) {
    start(size, ratio, motion.diameter() * ratio);
    motion.dots(bitmap, size, time, m_dots);
    // The corners' span, and so what the dots ink, is kept as plain numbers: a rectangle's union at every dot
    // cost more than the bobbing that it measures.
    QPoint first(INT_MAX, INT_MAX), last(INT_MIN, INT_MIN);
    for (const DotMotion::Dot& dot : std::as_const(m_dots)) {
        const QPoint fine = (dot.position * ratio * phases).toPoint();
        const auto [left, across] = pixelAndPhase(fine.x());
        const auto [top, down] = pixelAndPhase(fine.y());
        first = {std::min(first.x(), left), std::min(first.y(), top)};
        last = {std::max(last.x(), left), std::max(last.y(), top)};
        const QImage& coverage = m_stamps.at(down * phases + across);
        // A spectrum changes its colour at every column, too often for a table of its shades.
        if (motion.movement == MessageMovement::spectrum) {
            stamp(m_frame, coverage, {left, top}, dot.opacity,
                  [&dot](int alpha) { return qPremultiply((dot.colour & RGB_MASK) | QRgb(alpha) << 24); });
        } else {
            const Shades& shades = shadesOf(dot.colour);
            stamp(m_frame, coverage, {left, top}, dot.opacity,
                  [&shades](int alpha) { return shades[alpha]; });
        }
    }
    if (!m_dots.isEmpty())
        m_inked |= QRect(first, last + QPoint(m_stamps.first().width() - 1, m_stamps.first().height() - 1)) &
                   m_frame.rect();
    return m_frame;
}

// Every column of a glide lies whole steps of quarters of a pixel right of the one before it, at the pitches
// and scales of the closed island. Where a position rounds otherwise, near a half, the dots are stamped one
// by one.
DotPicture::Shown DotPicture::draw(const DotMotion& motion, const DotMatrix::Bitmap& bitmap, QSizeF size,
                                   double time, double ratio) {
    // Nothing of the frame but its dots needs to be laid over what lies under it.
    const auto whole = [this](const QImage& frame) { return Shown{frame, m_inked, m_inked.topLeft()}; };
    const double pitch = motion.pitch * ratio * phases;
    const int step = int(pitch);
    if (motion.movement != MessageMovement::glide || step != pitch || step < 1)
        return whole(stampEach(motion, bitmap, size, time, ratio));
    const std::optional<DotMotion::Placement> placed = motion.placement(bitmap, size, time);
    if (!placed || placed->firstShown >= placed->endShown) {
        start(size, ratio, motion.diameter() * ratio);
        return whole(m_frame);
    }
    // As each dot is placed, in quarters of a pixel.
    const auto across = [&](int column) {
        return qRound((placed->left + column * motion.pitch) * ratio * phases);
    };
    // Where column 0 would fall.
    const int first = across(placed->firstShown) - placed->firstShown * step;
    for (int column = placed->firstShown + 1; column < placed->endShown; ++column)
        if (across(column) != first + column * step)
            return whole(stampEach(motion, bitmap, size, time, ratio));
    // A canvas of a fraction of a pixel has part of a pixel beyond its edge, where the run's next column may
    // already lie though it does not show yet.
    if (placed->endShown < bitmap.width &&
        pixelAndPhase(first + placed->endShown * step).first < (size * ratio).toSize().width())
        return whole(stampEach(motion, bitmap, size, time, ratio));

    // The frame is cleared only if the run is copied into it.
    start(size, ratio, motion.diameter() * ratio, false);
    const Run& run = runOf(motion, bitmap, ratio, placed->top, first, placed->firstShown, placed->endShown);
    const int corner = pixelAndPhase(first + run.firstColumn * step).first;
    const int from = qMax(0, corner), to = qMin(m_frame.width(), corner + run.picture.width());
    const QRect source(from - corner, run.top, qMax(0, to - from), run.height);
    // A canvas of a fraction of a pixel is drawn stretched to its points, so it takes the whole picture.
    if (size * ratio == QSizeF(m_frame.size()))
        return {run.picture, source, {from, run.top}, true};
    m_frame.fill(Qt::transparent);
    for (int y = 0; y < m_frame.height() && from < to; ++y)
        std::memcpy(m_frame.scanLine(y) + qsizetype(from) * 4,
                    run.picture.constScanLine(y) + qsizetype(source.x()) * 4, qsizetype(source.width()) * 4);
    m_inked = m_frame.rect();
    return whole(m_frame);
}

// A run serves every frame that shows only its columns, with its first one in the same phase.
const DotPicture::Run& DotPicture::runOf(const DotMotion& motion, const DotMatrix::Bitmap& bitmap,
                                         double ratio, double top, int first, int firstShown, int endShown) {
    const QRgb colour = motion.colour.rgb();
    const int height = m_frame.height();
    if (m_glide.bits.constData() != bitmap.bits.constData() || m_glide.width != bitmap.width ||
        m_glide.colour != colour || m_glide.pitch != motion.pitch || m_glide.ratio != ratio ||
        m_glide.top != top || m_glide.height != height) {
        m_glide = {bitmap.bits, bitmap.width, colour, motion.pitch, ratio, top, height};
        m_runs = {};
    }

    const int step = int(motion.pitch * ratio * phases);
    const auto phaseOf = [&](int column) { return pixelAndPhase(first + column * step).second; };
    for (const Run& run : m_runs)
        if (!run.picture.isNull() && run.firstColumn <= firstShown &&
            endShown <= run.firstColumn + run.columns && phaseOf(run.firstColumn) == run.phase)
            return run;
    Run& run = m_runs.at(phaseOf(firstShown));
    run.firstColumn = firstShown;
    run.phase = phaseOf(firstShown);
    run.columns = qMin(bitmap.width - firstShown, endShown - firstShown + spareColumns);
    const int side = m_stamps.first().width();
    run.picture = QImage((run.phase + (run.columns - 1) * step) / phases + side, height,
                         QImage::Format_ARGB32_Premultiplied);
    run.picture.fill(Qt::transparent);
    QRect inked;
    const Shades& shades = shadesOf(colour);
    for (int x = 0; x < run.columns; ++x) {
        const auto [left, across] = pixelAndPhase(run.phase + x * step);
        for (int y = 0; y < bitmap.height; ++y) {
            if (!bitmap.isLit(run.firstColumn + x, y))
                continue;
            const auto [dotTop, down] = pixelAndPhase(qRound((top + y * motion.pitch) * ratio * phases));
            inked |= stamp(run.picture, m_stamps.at(down * phases + across), {left, dotTop}, 1,
                           [&shades](int alpha) { return shades[alpha]; });
        }
    }
    run.top = inked.top();
    run.height = inked.height();
    return run;
}
