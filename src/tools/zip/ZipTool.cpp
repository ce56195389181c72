#include "tools/zip/ZipTool.h"

#include "core/FileDrop.h"
#include "core/FileNames.h"
#include "core/Text.h"
#include "tools/zip/Archives.h"

namespace {

constexpr auto zipFailure = "Couldn't zip these files";
/// Characters of a long entry's name that are shown at either end.
constexpr qsizetype shownEnds = 8;

/// An entry's name on one short line: a name can be 65,535 bytes long, and hold line breaks.
QString shown(const QByteArray& entry) {
    QString name = QString::fromUtf8(entry);
    for (QChar& c : name)
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    return Text::characterCount(name) <= 2 * shownEnds + 1
               ? name
               : Text::prefix(name, shownEnds) + u'…' + Text::suffix(name, shownEnds);
}

QString unzipped(const Archives::Unpacked& unpacked) {
    if (unpacked.folder)
        return "Unzipped";
    if (!unpacked.refusal)
        return "Couldn't unzip this file";
    const QString name = shown(unpacked.refusal->entry);
    return unpacked.refusal->reason == Archives::Refusal::TooLong
               ? QString("Couldn't unzip “%1”: its name is too long").arg(name)
               : QString("Couldn't unzip “%1”: it would land outside the folder").arg(name);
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
