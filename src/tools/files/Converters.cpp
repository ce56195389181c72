/*
 * Runs one conversion from start to end on the calling thread. The id picks a row of a table,
 * whose function works on a temporary bench and names the file it made there; that file is then
 * delivered to the target folder under a name built from the source's. Any step that fails ends
 * the run with none.
 */
#include "tools/files/Converters.h"

#include "core/ChildProcess.h"
#include "core/FileNames.h"
#include "tools/files/ImageTools.h"
#include "tools/files/PdfTools.h"
#include "tools/files/VideoTools.h"

#include <QDir>
#include <QProcess>

namespace {

struct Converter {
    const char* id;
    /// Stands in parentheses in the new file's name.
    const char* suffix;
    Conversion::Result (*convert)(const Conversion&);
    // When false, the source's folder stays the target even if it cannot be written.
    bool mayUseDownloads = true;
};

// The ids are those that FilesTool::recipes() offers; one without a row here makes the job fail.
constexpr Converter converters[] = {
    {"jpeg", "JPEG", [](const Conversion& c) { return ImageTools::image(c, "jpeg"); }},
    {"png", "PNG", [](const Conversion& c) { return ImageTools::image(c, "png"); }},
    {"heic", "HEIC", [](const Conversion& c) { return ImageTools::image(c, "heic"); }},
    {"webp", "WebP", [](const Conversion& c) { return ImageTools::image(c, "webp"); }},
    {"half", "half size", [](const Conversion& c) { return ImageTools::resize(c, 0.5); }, false},
    {"nolocation", "no location", ImageTools::stripLocation},
    {"pdf", "PDF", PdfTools::imageToPDF},
    {"pdfsmall", "smaller", PdfTools::smallerPDF},
    {"pdfpage", "page 1", PdfTools::firstPDFPage},
    {"smaller", "smaller", VideoTools::smaller},
    {"720p", "720p", VideoTools::at720p},
    {"audio", "audio", VideoTools::audio},
    {"mute", "no sound", VideoTools::muted},
    {"frame", "first frame", VideoTools::firstFrame},
    {"gif", "GIF", VideoTools::gif},
};

} // namespace

std::optional<QString> Converters::make(const QString& id, const QString& source, const Options& options) {
    const auto converter = std::ranges::find_if(converters, [&](const Converter& c) { return id == c.id; });
    if (converter == std::end(converters))
        return std::nullopt;

    const FileNames::Parts parts = FileNames::split(source);
    QString folder = parts.folder;
    // A missing source must not divert to Downloads, as its folder may be missing too and would
    // count as not writable.
    if (converter->mayUseDownloads && QFileInfo::exists(source) && !QFileInfo(folder).isWritable()) {
        folder = options.downloads;
        QDir().mkpath(folder);
    }

    const Workbench bench(source, folder, options.stop);
    if (!bench.isValid())
        return std::nullopt;
    // Conversion holds references to the bench and the progress function, so it may be used only
    // during this call.
    const auto product = converter->convert({bench, parts.extension, options.progress});
    if (!product)
        return std::nullopt;
    // For "jpeg" the ending is " (JPEG).jpeg". The extension comes from the product, since some
    // recipes keep the source's own.
    const QString ending = QString(" (%1).").arg(converter->suffix) + product->extension;
    return bench.deliver(product->file, FileNames::join(folder, parts.base, ending));
}

bool Converters::canWriteWebP() {
    // Asked once per run of the program; later calls get the stored answer.
    static const bool can = [] {
        QProcess vips;
        ChildProcess::endWithUs(vips);
        vips.start("vips", {"-l", "VipsForeignSave"});
        // If vips is absent or takes over three seconds, the answer is true. Only a finished
        // listing without webpsave gives false.
        return !vips.waitForFinished(3000) || vips.readAll().contains("webpsave");
    }();
    return can;
}
