/*
 * Turns a text into rows of lit and unlit dots: each character is matched to a glyph, the widths
 * are summed to size the bitmap, and the glyphs are copied in from left to right. Results are kept
 * by text, so a view may ask again at every frame.
 */
#include "kit/DotMatrix.h"

#include "core/Text.h"

namespace {

using DotMatrixFont::Glyph;

Glyph glyphFor(const QString& character) {
    const auto& glyphs = DotMatrixFont::glyphs();
    const QString composed = character.normalized(QString::NormalizationForm_C);
    if (composed.size() == 1 && glyphs.contains(composed[0].unicode()))
        return glyphs[composed[0].unicode()];
    // Only a character without a glyph of its own falls back to its folded form, and after that to
    // a space or a question mark.
    const QString plain = Text::prefix(Text::folded(character), 1);
    if (plain.size() == 1 && glyphs.contains(plain[0].unicode()))
        return glyphs[plain[0].unicode()];
    return glyphs.value(character[0].isSpace() ? U' ' : U'?');
}

DotMatrix::Bitmap layOut(const QString& text) {
    QList<Glyph> glyphs;
    int width = 0;
    for (const QString& character : Text::characters(text)) {
        glyphs << glyphFor(character);
        width += glyphs.last().width;
    }

    DotMatrix::Bitmap bitmap{.width = qMax(width, 1)};
    bitmap.bits.resize(qsizetype(bitmap.width) * bitmap.height);
    qsizetype left = 0;
    for (const Glyph& glyph : glyphs) {
        // In a glyph 5 wide, column 0 is read from bit 4 and column 4 from bit 0.
        for (qsizetype y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < glyph.width; ++x)
                bitmap.bits[y * bitmap.width + left + x] = glyph.rows[y] >> (glyph.width - 1 - x) & 1;
        left += glyph.width;
    }
    return bitmap;
}

} // namespace

DotMatrix::Bitmap DotMatrix::bitmap(const QString& text) {
    static QHash<QString, Bitmap> cache;
    if (const auto cached = cache.constFind(text); cached != cache.constEnd())
        return *cached;
    // Emptied whole rather than by age, so changing texts cannot make it grow past 41 entries.
    if (cache.size() > 40)
        cache.clear();
    return *cache.insert(text, layOut(text.isEmpty() ? " " : text));
}
