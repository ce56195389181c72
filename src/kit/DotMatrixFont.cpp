/*
 * Reads the glyph table from the program's resources at the first request and keeps the result for
 * all later ones.
 */
#include "kit/DotMatrixFont.h"

#include <QFile>

namespace DotMatrixFont {

QHash<char32_t, Glyph> parse(const QByteArray& table) {
    QHash<char32_t, Glyph> glyphs;
    for (const QByteArray& token : table.simplified().split(' ')) {
        // Four digits of code, one of width and twelve rows of three make 41; a token of another
        // length is skipped.
        if (token.size() != 5 + 3 * height)
            continue;
        bool hasCode = false, hasWidth = false;
        const char32_t code = token.first(4).toUInt(&hasCode, 16);
        Glyph glyph{int(token.sliced(4, 1).toUInt(&hasWidth, 16))};
        if (!hasCode || !hasWidth || QChar::isSurrogate(code))
            continue;
        // A row that cannot be read becomes 0, a blank row, and the glyph is kept.
        for (int y = 0; y < height; ++y)
            glyph.rows[y] = token.sliced(5 + 3 * y, 3).toUShort(nullptr, 16);
        glyphs.insert(code, glyph);
    }
    return glyphs;
}

const QHash<char32_t, Glyph>& glyphs() {
    static const auto glyphs = [] {
        QFile table(":/qt/qml/Tavrin/Kit/DotMatrixGlyphs.txt");
        table.open(QIODevice::ReadOnly);
        return parse(table.readAll());
    }();
    return glyphs;
}

} // namespace DotMatrixFont
