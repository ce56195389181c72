#include "tools/zip/ZipTool.h"

#include "core/FileDrop.h"
#include "core/FileNames.h"
#include "tools/zip/Archives.h"

namespace {

constexpr auto zipFailure = "Couldn't zip these files";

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
                     [this](const std::optional<QString>& made) {
                         show(made ? "Unzipped" : "Couldn't unzip this file", made.value_or(QString()));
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
