#include "tools/zip/ZipTool.h"

#include "core/FileDrop.h"
#include "core/FileNames.h"
#include "core/Text.h"
#include "tools/zip/Archives.h"

namespace {

constexpr auto zipFailure = "Couldn't zip these files";
/// Characters of a long entry's name that are shown at either end, and the code points that they may hold: a
/// single character can be a letter with thousands of marks.
constexpr qsizetype shownEnds = 8, mostShownPoints = 32;

/// Whether a code point would move or break the line around it: controls, line and paragraph separators, and
/// the invisible formats that reorder text. The joiners and tags inside emoji and scripts stay.
bool isHidden(char32_t point) {
    switch (QChar::category(point)) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    case QChar::Other_Format:
        return point != 0x200c && point != 0x200d && (point < 0xe0020 || point > 0xe007f);
    default:
        return false;
    }
}

QString firstPoints(const QString& text, qsizetype count) {
    qsizetype end = 0;
    for (qsizetype i = 0; i < count && end < text.size(); ++i)
        end += text[end].isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
    return text.left(end);
}

QString lastPoints(const QString& text, qsizetype count) {
    qsizetype start = text.size();
    for (qsizetype i = 0; i < count && start > 0; ++i)
        start -= text[start - 1].isLowSurrogate() && start > 1 ? 2 : 1;
    return text.sliced(start);
}

/// An entry's name on one short line, kept apart from the message's own direction: a name can be 65,535 bytes
/// long, and hold line breaks and marks of direction.
QString shown(const QByteArray& entry) {
    std::u32string points = QString::fromUtf8(entry).toStdU32String();
    for (char32_t& point : points)
        if (isHidden(point))
            point = QChar::ReplacementCharacter;
    const QString name = QString::fromStdU32String(points);
    const QString cut =
        points.size() <= 2 * mostShownPoints + 1 && Text::characterCount(name) <= 2 * shownEnds + 1
            ? name
            : firstPoints(Text::prefix(name, shownEnds), mostShownPoints) + u'…' +
                  lastPoints(Text::suffix(name, shownEnds), mostShownPoints);
    return u'\u2068' + cut + u'\u2069';
}

QString unzipped(const Archives::Unpacked& unpacked) {
    if (unpacked.folder)
        return "Unzipped";
    if (!unpacked.refusal)
        return "Couldn't unzip this file";
    const QString name = shown(unpacked.refusal->entry);
    switch (unpacked.refusal->reason) {
    case Archives::Refusal::TooLong:
        return QString("Couldn't unzip “%1”: its name is too long").arg(name);
    case Archives::Refusal::ThroughLink:
        return QString("Couldn't unzip “%1”: it would go through a link").arg(name);
    case Archives::Refusal::Outside:
        break;
    }
    return QString("Couldn't unzip “%1”: it would land outside the folder").arg(name);
}

} // namespace

ZipTool::ZipTool() : IslandTool("zip", "Zip", "doc.zipper", "Files") {}

bool ZipTool::accept(const QList<QUrl>& urls) {
    const QStringList paths = FileDrop::localPaths(urls);
    if (paths.isEmpty())
        return false;
    // An archive of only some of the items would pass for one of all.
    if (paths.size() < urls.size())
        show(zipFailure, {});
    else
        handle(paths);
    return true;
}

void ZipTool::handle(const QStringList& paths) {
    if (paths.size() == 1 && FileNames::split(paths.first()).extension.toLower() == "zip")
        unzip(paths.first());
    else
        zip(paths);
}

void ZipTool::unzip(const QString& path) {
    const FileNames::Parts parts = FileNames::split(path);
    show("Unzipping…", m_output);
    m_background.run(std::bind_front(Archives::unpack, path, FileNames::join(parts.folder, parts.base)),
                     [this](const Archives::Unpacked& unpacked) {
                         show(unzipped(unpacked), unpacked.folder.value_or(QString()));
                     });
}

void ZipTool::zip(const QStringList& paths) {
    const FileNames::Parts first = FileNames::split(paths.first());
    const bool isSingle = paths.size() == 1;
    const QString wanted = FileNames::join(first.folder, isSingle ? first.base : "Archive", ".zip");
    const QString success = isSingle ? "Zipped 1 item" : QString("Zipped %1 items").arg(paths.size());
    show("Zipping…", m_output);
    m_background.run(std::bind_front(Archives::pack, paths, wanted),
                     [this, success](const std::optional<QString>& made) {
                         show(made ? success : zipFailure, made.value_or(QString()));
                     });
}

void ZipTool::show(const QString& status, const QString& output) {
    m_output = output;
    m_status = status;
    emit changed();
}
