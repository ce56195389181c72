/*
 * Turns a picture into a one-page PDF, makes a PDF smaller and draws a PDF's first page as a PNG.
 * The picture is encoded as a JPEG and wrapped in PDF objects written here by hand; the other two
 * conversions run command-line programs on the bench and then look for the format's closing mark
 * in what was written. Each conversion reads the bench's file `in` and reports its product only if
 * all of its steps succeeded.
 */
#include "tools/files/PdfTools.h"

#include "tools/files/ImageTools.h"

#include <QFile>

namespace {

constexpr int pageQuality = 92;
constexpr double pointsPerInch = 72;
/// Readers refuse a page with a longer side.
constexpr double longestPagePoints = 14400;

/// A PDF holds a JPEG as it is, so the picture is only copied, piece by piece.
bool wrapJPEG(const QString& jpegPath, const ImageTools::Header& picture, QSizeF page, const QString& path) {
    QFile jpeg(jpegPath), pdf(path);
    if (!jpeg.open(QIODevice::ReadOnly) || !pdf.open(QIODevice::WriteOnly))
        return false;
    bool ok = true;
    // After one short write `ok` stays false and nothing more is written, so a single check at the
    // end is enough.
    const auto put = [&](const QByteArray& bytes) { ok = ok && pdf.write(bytes) == bytes.size(); };
    QString offsets;
    int count = 0;
    const auto object = [&](const QString& dictionary, const std::function<void()>& stream = {}) {
        // A cross-reference entry must be exactly 20 bytes, hence the ten padded digits and the
        // space before the newline. The position is taken before the object is written: the first
        // one follows a header of 15 bytes and gets 0000000015.
        offsets += QString("%1 00000 n \n").arg(pdf.pos(), 10, 10, QChar(u'0'));
        // Objects are numbered in the order of the calls, and the references below, such as `5 0
        // R`, rely on that order.
        put(QString("%1 0 obj\n<< %2 >>\n").arg(++count).arg(dictionary).toLatin1());
        if (stream) {
            put("stream\n");
            stream();
            put("\nendstream\n");
        }
        put("endobj\n");
    };

    // Fixed notation, because PDF numbers can't have an exponent.
    const QString width = QString::number(page.width(), 'f', 3),
                  height = QString::number(page.height(), 'f', 3);
    // An image fills a square of one by one unit, so the matrix stretches it to the whole page.
    const QByteArray drawing = QString("%1 0 0 %2 0 0 cm /Picture Do").arg(width, height).toLatin1();
    put("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    object("/Type /Catalog /Pages 2 0 R");
    object("/Type /Pages /Kids [3 0 R] /Count 1");
    object(QString("/Type /Page /Parent 2 0 R /MediaBox [0 0 %1 %2] /Contents 4 0 R "
                   "/Resources << /XObject << /Picture 5 0 R >> >>")
               .arg(width, height));
    object(QString("/Length %1").arg(drawing.size()), [&] { put(drawing); });
    object(QString("/Type /XObject /Subtype /Image /Width %1 /Height %2 /ColorSpace /%3 /BitsPerComponent 8 "
                   "/Filter /DCTDecode /Length %4")
               .arg(picture.size.width())
               .arg(picture.size.height())
               .arg(picture.bands == 1 ? "DeviceGray" : "DeviceRGB")
               .arg(jpeg.size()),
           [&] {
               // Pieces of 64 KiB keep a large picture out of memory. A failed read also gives an
               // empty piece and ends the loop; `atEnd` below tells the two apart.
               for (QByteArray piece; !(piece = jpeg.read(1 << 16)).isEmpty();)
                   put(piece);
           });
    // The table has one entry more than there are objects, for the free entry 0: five objects give
    // `0 6` and `/Size 6`. `pdf.pos()` is read before this text is written, so it is where `xref`
    // begins.
    put(QString("xref\n0 %1\n0000000000 65535 f \n%2trailer\n<< /Size %1 /Root 1 0 R >>\nstartxref\n%3\n")
            .arg(count + 1)
            .arg(offsets)
            .arg(pdf.pos())
            .toLatin1() +
        "%%EOF\n");
    // Buffered bytes may fail only on their way to the disk, so the flush counts too.
    return ok && jpeg.atEnd() && pdf.flush();
}

/// Ghostscript and Poppler don't always notice a full disk.
bool endsWith(const QString& path, const QByteArray& mark) {
    // The mark needn't be the very last thing: a newline may follow `%%EOF`, and a checksum of
    // four bytes follows `IEND`. A file shorter than 16 bytes is read from its start.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.seek(std::max<qint64>(file.size() - 16, 0)) &&
           file.readAll().contains(mark);
}

} // namespace

namespace PdfTools {

Conversion::Result imageToPDF(const Conversion& conversion) {
    const Workbench& bench = conversion.bench;
    const QString jpeg = "page.jpeg";
    const auto source = ImageTools::header(bench);
    if (!source || !ImageTools::encode(bench, *source, jpeg, pageQuality))
        return std::nullopt;
    // The pixel size comes from the JPEG, since turning the picture upright can swap its sides;
    // the resolution comes from the source.
    const auto picture = ImageTools::header(bench, jpeg);
    if (!picture)
        return std::nullopt;

    // 3000 by 2000 pixels at 300 dots per inch become 720 by 480 points. A resolution that is
    // missing or below 72 counts as 72, which makes a pixel one point.
    QSizeF page =
        QSizeF(picture->size) * pointsPerInch / std::max(std::round(source->dotsPerInch), pointsPerInch);
    // Both sides shrink alike: 20000 by 1000 points become 14400 by 720.
    page *= std::min(1.0, longestPagePoints / std::max(page.width(), page.height()));
    const auto product = Conversion::product("pdf");
    return Conversion::resultIf(wrapJPEG(bench.path(jpeg), *picture, page, bench.path(product.file)),
                                product);
}

Conversion::Result smallerPDF(const Conversion& conversion) {
    const Workbench& bench = conversion.bench;
    // Ghostscript would run a PostScript program put in front of the PDF; qpdf writes only the PDF.
    const auto rewriting =
        bench.run({"qpdf", {"--warning-exit-0", "--stream-data=preserve", "in", "plain.pdf"}});
    if (!rewriting || rewriting.errors.contains("file is damaged"))
        return std::nullopt;

    const auto product = Conversion::product("pdf");
    // The text is split at spaces, so no argument, the product's file name included, may contain
    // one.
    const QStringList arguments = QString("-q -dSAFER -dBATCH -dNOPAUSE -dPDFSTOPONERROR -sDEVICE=pdfwrite "
                                          "-dPDFSETTINGS=/ebook -dAutoRotatePages=/None -dPrinted=false "
                                          "-dAutoFilterColorImages=false -dColorImageFilter=/DCTEncode "
                                          "-dAutoFilterGrayImages=false -dGrayImageFilter=/DCTEncode "
                                          "-sOutputFile=%1 plain.pdf")
                                      .arg(product.file)
                                      .split(u' ');
    return Conversion::resultIf(bench.run({"gs", arguments}) && endsWith(bench.path(product.file), "%%EOF"),
                                product);
}

Conversion::Result firstPDFPage(const Conversion& conversion) {
    const auto product = Conversion::product("png");
    // 144 dots per inch are twice the 72 points. `-singlefile` leaves the page number out of the
    // name, so the picture lands in `out/result.png`.
    const auto drawing = conversion.bench.run(
        {"pdftoppm", {"-png", "-r", "144", "-f", "1", "-l", "1", "-singlefile", "in", "out/result"}});
    // A page too large to draw becomes a single pixel, with only this complaint.
    const bool isDrawn = drawing && !drawing.errors.contains("Bogus memory allocation");
    return Conversion::resultIf(isDrawn && endsWith(conversion.bench.path(product.file), "IEND"), product);
}

} // namespace PdfTools
