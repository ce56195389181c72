#pragma once

#include <QHash>

#include <array>

/// The bitmap font of the message strip: the printable characters of Windows-1252, twelve dots high.
namespace DotMatrixFont {

constexpr int height = 12;

struct Glyph {
    /// The advance in dots, with the blank column that ends it.
    int width = 0;
    /// From the top; the highest of `width` bits is the leftmost dot.
    std::array<quint16, height> rows{};
};

/// Reads tokens of four hexadecimal digits for the code point, one for the width and three for each row.
QHash<char32_t, Glyph> parse(const QByteArray& table);
const QHash<char32_t, Glyph>& glyphs();

} // namespace DotMatrixFont
