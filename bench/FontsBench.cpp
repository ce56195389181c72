/*
 * Times the fonts page with at least 1,000 families installed. The missing families are made in
 * memory by renaming an installed font, and are registered before the tool and the page exist.
 */
#include "Report.h"
#include "support/FakeServices.h"
#include "support/Stage.h"
#include "tools/designkit/DesignKitFaces.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QtEndian>

namespace {

/// A font file made of the tables of an installed font, under a family name of six letters.
QByteArray renamedRoboto(const QString& family) {
    const QRawFont font = QRawFont::fromFont(QFont("Roboto"));
    const auto bigEndian = [](auto number) {
        number = qToBigEndian(number);
        return QByteArray(reinterpret_cast<const char*>(&number), sizeof number);
    };
    const auto utf16 = [](QByteArray name) {
        // Goes backwards, so an insertion never moves a position still to be visited: "Ro" becomes
        // 0 R 0 o.
        for (qsizetype i = name.size() - 1; i >= 0; --i)
            name.insert(i, '\0');
        return name;
    };
    // The table directory has to be sorted by tag, and capitals sort before small letters.
    const QByteArrayList tags{"OS/2", "cmap", "glyf", "head", "hhea", "hmtx", "loca", "maxp", "name"};
    QByteArray directory = bigEndian(0x10000) + bigEndian(quint16(tags.size())) + QByteArray(6, 0), tables;
    for (const QByteArray& tag : tags) {
        QByteArray table = font.fontTable(tag);
        // The new name must be as long as the old one, six letters, or the offsets and lengths
        // inside the table would no longer fit.
        if (tag == "name")
            table.replace(utf16("Roboto"), utf16(family.toLatin1())).replace("Roboto", family.toLatin1());
        // Offsets count from the start of the file: with nine tags the first table lies at 12 + 16
        // × 9 = 156.
        directory += tag + bigEndian(0) + bigEndian(quint32(12 + 16 * tags.size() + tables.size())) +
                     bigEndian(quint32(table.size()));
        // Pads to a multiple of four bytes: a table of 10 bytes gets 2 more.
        tables += table + QByteArray(-table.size() & 3, 0);
    }
    return directory + tables;
}

} // namespace

TEST(FontsBench, ThousandFamilies) {
    QByteArrayList files;
    for (qsizetype i = QFontDatabase::families().size(); i < 1000; ++i)
        files << renamedRoboto(QString::asprintf("Aa%04d", int(i)));
    for (const QByteArray& file : std::as_const(files))
        QFontDatabase::addApplicationFontFromData(file);
    ASSERT_GE(QFontDatabase::families().size(), 1000);

    FakeServices s;
    DesignKitTool tool(s.clock, s.preferences, s.pasteboard, s.colorSampler, s.screenCover);
    Stage stage(s.clock, s.workspace);
    // Another page goes first, so the stage's own first drawing is not counted against the fonts.
    stage.showPage(RulerTool(tool));
    stage.picture();
    const auto show = [&] {
        stage.showPage(FontsTool(tool));
        stage.picture();
    };
    Report::atMost("Fonts page with 1,000 families, first time", Report::milliseconds(1, show), 50, "ms");
    Report::atMost("Fonts page with 1,000 families, again", Report::milliseconds(5, show), 50, "ms");
}
