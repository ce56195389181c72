#include "tools/files/ImageTools.h"

#include "core/FileTypes.h"

#include <QHash>
#include <QMimeDatabase>

namespace {

constexpr int reencodedQuality = 85;
constexpr int resizedQuality = 90;
constexpr double millimetresPerInch = 25.4;

/// vips hands Q to each encoder as it is, and their scales differ: x265 at 90 is all but lossless, a
/// half-size copy of a phone's photo larger than the photo. By structural similarity on 12-megapixel camera
/// photos, x265 needs 35 less and aom 10 less than libjpeg for the same look, near libjpeg's 85 to 90.
int encoderQuality(const QString& format, int jpegQuality) {
    static const QHash<QString, int> shortfall{{"heic", 35}, {"avif", 10}};
    return std::max(1, jpegQuality - shortfall.value(format));
}

QString savingOptions(const QString& format, int quality) {
    if (format == "jpeg")
        return QString("[strip,Q=%1,background=255]").arg(quality);
    if (QStringList{"avif", "heic", "jp2", "jxl", "webp"}.contains(format))
        return QString("[strip,Q=%1]").arg(encoderQuality(format, quality));
    return format == "tiff" ? "[strip,compression=deflate]" : "[strip]";
}

/// When the damage lies in the last part that it reads, vips may only warn of it.
bool vips(const Workbench& bench, const QStringList& arguments) {
    const Workbench::Outcome outcome = bench.run({"vips", arguments});
    return outcome && !outcome.errors.contains("error in tile");
}

/// Through the standard streams, and without the user's own settings.
bool removeTags(const Workbench& bench, const QStringList& tags, const QString& from, const QString& to) {
    const QStringList arguments = QStringList{"-config", "", "-q"} + tags + QStringList{"-o", "-", "-"};
    return bench.run({.program = "exiftool", .arguments = arguments, .input = from, .output = to}).succeeded;
}

} // namespace

namespace ImageTools {

std::optional<Header> header(const Workbench& bench, const QString& file) {
    if (!FileTypes::holdsImage(bench.path(file)))
        return std::nullopt;
    const Workbench::Outcome listing = bench.run({"vipsheader", {"-a", file}});
    if (!listing)
        return std::nullopt;
    const auto field = [&](const QByteArray& name) {
        const qsizetype start = listing.output.indexOf('\n' + name + ": ");
        return start < 0 ? QByteArray() : listing.output.mid(start + name.size() + 3).split('\n').first();
    };
    return Header{.size = {field("width").toInt(), field("height").toInt()},
                  .bands = field("bands").toInt(),
                  .dotsPerInch = field("xres").toDouble() * millimetresPerInch,
                  .hasProfile = !field("icc-profile-data").isEmpty()};
}

bool encode(const Workbench& bench, const Header& source, const QString& file, int quality,
            std::optional<int> longestSide) {
    const QString format = file.section(u'.', -1);
    // vips copies the metadata into a WebP whatever it is told.
    const QString written = format == "webp" ? "out/tagged.webp" : file;
    QStringList arguments{"thumbnail", "in", written + savingOptions(format, quality)};
    // Told only to shrink, vips shrinks a JPEG 2000 to its smallest level, whatever the size asked for.
    const int side = std::max(source.size.width(), source.size.height());
    arguments << QString::number(std::min(longestSide.value_or(side), side)) << "--fail-on=error";
    // Asked to convert an image without a profile, vips shifts its colours.
    if (source.hasProfile)
        arguments << "--export-profile=srgb";
    return vips(bench, arguments) && (written == file || removeTags(bench, {"-all="}, written, file));
}

Conversion::Result image(const Conversion& conversion, const QString& extension) {
    const auto source = header(conversion.bench);
    const auto product = Conversion::product(extension);
    return Conversion::resultIf(source && encode(conversion.bench, *source, product.file, reencodedQuality),
                                product);
}

Conversion::Result resize(const Conversion& conversion, double scale) {
    const auto source = header(conversion.bench);
    if (!source)
        return std::nullopt;
    const QMimeType type =
        QMimeDatabase().mimeTypeForFile(conversion.bench.path("in"), QMimeDatabase::MatchContent);
    static const QHash<QString, QString> formats{
        {"image/apng", "png"}, {"image/heif", "heic"}, {"image/jpeg", "jpeg"}, {"image/tiff", "tiff"}};
    auto product = Conversion::product(formats.value(type.name(), type.preferredSuffix()));
    if (!conversion.sourceExtension.isEmpty())
        product.extension = conversion.sourceExtension;

    const int target = int(std::max(source->size.width(), source->size.height()) * scale);
    return Conversion::resultIf(
        target >= 1 && encode(conversion.bench, *source, product.file, resizedQuality, target), product);
}

Conversion::Result stripLocation(const Conversion& conversion) {
    const Workbench& bench = conversion.bench;
    const QString& extension = conversion.sourceExtension;
    const Conversion::Product product{"out/result", extension.isEmpty() ? "jpg" : extension};
    // ExifTool never looks at the pixels, so it would copy half a picture without complaint.
    const bool isWhole = FileTypes::holdsImage(bench.path("in")) &&
                         vips(bench, {"avg", "in[fail_on=error,access=sequential]"});
    return Conversion::resultIf(isWhole && removeTags(bench, {"-gps:all=", "-xmp:gps*="}, "in", product.file),
                                product);
}

} // namespace ImageTools
