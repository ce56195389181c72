#pragma once

#include "kit/DotMatrixFont.h"

#include <QList>
#include <QString>

/// Lays a text out in the dot-matrix font.
namespace DotMatrix {

struct Bitmap {
    int width = 1;
    int height = DotMatrixFont::height;
    /// Row by row from the top; true is lit.
    QList<bool> bits;

    bool isLit(int x, int y) const { return bits[qsizetype(y) * width + x]; }
};

/// Cached by text. Main thread only.
Bitmap bitmap(const QString& text);

} // namespace DotMatrix
