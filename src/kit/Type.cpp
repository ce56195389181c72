#include "kit/Type.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QMarginsF>
#include <QPainter>
#include <QRawFont>

#include <cmath>

namespace {

// All weights of a typeface have the same line metrics, so the first weight that asks measures, with the face
// that its text is drawn with: loading one more face only to measure would make a page's first showing
// slower.
QMarginsF trims(const QString& design, double size, int weight) {
    static QHash<std::pair<QString, double>, QMarginsF> known;
    if (const auto found = known.constFind({design, size}); found != known.constEnd())
        return *found;
    const QFontMetricsF metrics(Type::font(size, weight, design));
    const double height = std::round(1.2 * qRound(size));
    const double top = std::floor((height + metrics.capHeight()) / 2 + 0.3) - std::round(metrics.ascent());
    return known[{design, size}] = {0, top, 0, height - std::ceil(metrics.height()) - top};
}

} // namespace

double Type::topTrim(const QString& design, double size, int weight) {
    return trims(design, size, weight).top();
}

double Type::bottomTrim(const QString& design, double size, int weight) {
    return trims(design, size, weight).bottom();
}

// The glyphs are drawn from their indexes, without shaping: setting up the shaper's tables ahead would cost
// the closed island more than twice what the glyphs' pictures and measures do. The painter keeps a picture of
// each glyph for each quarter of a pixel that it starts at, so each is drawn at all four.
void Type::prepareGlyphs(const QFont& font, const QString& letters, double pixelRatio) {
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid())
        return;
    const QList<quint32> glyphs = raw.glyphIndexesForString(letters);
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
    QList<QPointF> positions;
    double x = 0;
    for (const QPointF& advance : advances) {
        positions.append({x, raw.ascent()});
        x += std::ceil(advance.x()) + 1;
    }
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    const auto draw = [&](double ratio) {
        QImage image((QSizeF(x + 2, raw.ascent() + raw.descent() + 1) * ratio).toSize(),
                     QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        for (int place = 0; place < 4; ++place)
            painter.drawGlyphRun({place / 4.0 / ratio, 0}, run);
    };
    draw(pixelRatio);
    // The window's renderer measures each glyph's picture unscaled to place it.
    if (pixelRatio != 1)
        draw(1);
}
