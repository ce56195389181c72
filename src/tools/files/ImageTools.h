#pragma once

#include "tools/files/Conversion.h"

#include <QSize>

/// The conversions of photos, by vips and ExifTool. What is encoded anew comes out upright, in sRGB and
/// without metadata.
namespace ImageTools {

struct Header {
    QSize size;
    int bands = 0;
    double dotsPerInch = 0;
    bool hasProfile = false;
};

/// Of a file of the bench; none unless its content is that of an image.
std::optional<Header> header(const Workbench& bench, const QString& file = "in");
/// Writes the source's first image to `file`, in the format of its extension, and no larger than
/// `longestSide`. `quality` is on libjpeg's scale; each encoder gets what looks the same on its own.
bool encode(const Workbench& bench, const Header& source, const QString& file, int quality,
            std::optional<int> longestSide = {});

Conversion::Result image(const Conversion& conversion, const QString& extension);
/// Keeps the source's format.
Conversion::Result resize(const Conversion& conversion, double scale);
/// Copies everything else as it is.
Conversion::Result stripLocation(const Conversion& conversion);

} // namespace ImageTools
