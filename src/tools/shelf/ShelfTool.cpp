#include "tools/shelf/ShelfTool.h"

#include "core/Assign.h"
#include "core/FileDrop.h"
#include "core/Preferences.h"

#include <QFileInfo>

namespace {

constexpr auto filesKey = "tavrin.shelf";

} // namespace

ShelfTool::ShelfTool(Preferences& preferences)
    : IslandTool("shelf", "Shelf", "tray", "Files"),
      m_preferences(preferences),
      m_files(preferences.strings(filesKey).value_or(QStringList())) {
    m_files.removeIf([](const QString& path) { return !QFileInfo::exists(path); });
    connect(this, &ShelfTool::filesChanged, this, &IslandTool::changed);
    connect(this, &ShelfTool::selectedChanged, this, &IslandTool::changed);
}

void ShelfTool::setFiles(const QStringList& files) {
    m_files = files;
    m_preferences.setStrings(filesKey, m_files);
    emit filesChanged();
    if (!m_files.contains(m_selected))
        setSelected({});
}

QString ShelfTool::headerText() const {
    if (m_files.isEmpty())
        return "Drop files on the notch to keep them handy";
    if (m_files.size() == 1)
        return "1 file · drag it out to use it";
    return QString("%1 files · drag them out to use them").arg(m_files.size());
}

void ShelfTool::setSelected(const QString& path) {
    if (assign(m_selected, path))
        emit selectedChanged();
}

bool ShelfTool::accept(const QList<QUrl>& urls) {
    const QStringList paths = FileDrop::localPaths(urls);
    add(paths);
    return !paths.isEmpty();
}

void ShelfTool::add(const QStringList& paths) {
    if (paths.isEmpty())
        return;
    QStringList files = m_files + paths;
    files.removeDuplicates();
    if (files != m_files)
        setFiles(files);
    setSelected(paths.last());
}

void ShelfTool::remove(const QString& path) {
    QStringList files = m_files;
    files.removeAll(path);
    setFiles(files);
}

void ShelfTool::clear() {
    setFiles({});
}
