/*
 * Finds the newest screenshot files and makes a small picture of each, both as background jobs.
 * scan(), which the page's refresh repeats, fetches the list, and setShots() compares it with the
 * one before, drops the thumbnails of files that are gone and starts a job for each new or changed
 * entry. A thumbnail arrives later than its row, with a changed() of its own.
 */
#include "tools/screenshots/ScreenshotsTool.h"

#include "core/FileNames.h"
#include "core/FileTypes.h"
#include "core/Workbench.h"
#include "platform/Workspace.h"

#include <QDir>

namespace {

using FolderListing::Entry;

constexpr auto scanInterval = 3s;
constexpr qsizetype mostShots = 8;
constexpr int thumbnailPixels = 260;

bool isScreenshot(const QString& name) {
    return (name.startsWith("Screenshot") || name.startsWith("Screen Shot")) &&
           FileTypes::ofExtension(FileNames::split(name).extension) == FileTypes::Family::image;
}

/// The desktops save into a folder of their own inside the pictures, among the pictures, or onto the desktop.
QList<Entry> findShots(const QString& pictures, const QString& desktop) {
    // The places are tried in turn and not merged. A "Screenshots" folder is used even when it is
    // empty; the desktop is read only when the pictures hold no screenshot.
    const QString own = pictures + "/Screenshots";
    if (QFileInfo(own).isDir())
        return FolderListing::newestFirst(own, isScreenshot);
    const QList<Entry> amongPictures = FolderListing::newestFirst(pictures, isScreenshot);
    return amongPictures.isEmpty() ? FolderListing::newestFirst(desktop, isScreenshot) : amongPictures;
}

QImage makeThumbnail(const QString& path, std::stop_token stop) {
    const Workbench bench(path, QDir::tempPath(), std::move(stop));
    const QString file = "out/thumbnail.png";
    // The picture is fitted into a square, so 2600 by 1300 pixels become 260 by 130. `--size=down`
    // leaves smaller pictures at their size, and `--fail-on=error` makes vips fail on a damaged
    // file, for which the result is a null image.
    const QStringList arguments{"thumbnail",      "in",
                                file + "[strip]", QString::number(thumbnailPixels),
                                "--size=down",    "--fail-on=error"};
    const bool isMade = FileTypes::holdsImage(path) && bench.run({"vips", arguments});
    return isMade ? QImage(bench.path(file), "PNG") : QImage();
}

} // namespace

ScreenshotsTool::ScreenshotsTool(Clock& clock, Workspace& workspace)
    : IslandTool("screenshots", "Screenshots", "camera.viewfinder", "Files"),
      m_workspace(workspace),
      m_refresh(clock, scanInterval, [this] { scan(); }) {}

QStringList ScreenshotsTool::shots() const {
    QStringList paths;
    for (const Entry& shot : m_shots)
        paths << shot.path;
    return paths;
}

QVariantList ScreenshotsTool::rows() const {
    QVariantList rows;
    for (const Entry& shot : m_shots)
        rows << QVariantMap{{"id", shot.path}, {"thumbnail", thumbnail(shot.path)}};
    return rows;
}

void ScreenshotsTool::scan() {
    // One scan runs at a time: a call during a scan is dropped, and the flag falls when the result
    // arrives.
    if (std::exchange(m_isScanning, true))
        return;
    m_background.run([pictures = m_workspace.folder(Workspace::Folder::pictures),
                      desktop = m_workspace.folder(Workspace::Folder::desktop)](
                         std::stop_token) { return findShots(pictures, desktop).mid(0, mostShots); },
                     [this](const QList<Entry>& shots) {
                         m_isScanning = false;
                         setShots(shots);
                     });
}

// A file that has changed gets a new thumbnail: it may have been caught half written.
void ScreenshotsTool::setShots(const QList<Entry>& shots) {
    // Most of what a repeated scan finds is nothing new; stopping here spares the page a needless
    // update.
    if (shots == m_shots)
        return;
    const QList<Entry> before = std::exchange(m_shots, shots);
    // The exchange has to come first, since shots() reads the new m_shots. It is called through
    // `this` because the parameter hides its name.
    m_thumbnails.removeIf([kept = this->shots()](const auto& entry) { return !kept.contains(entry.key()); });
    for (const Entry& shot : shots) {
        if (before.contains(shot))
            continue;
        m_background.run(std::bind_front(makeThumbnail, shot.path), [this, shot](const QImage& thumbnail) {
            // A later scan may have dropped or replaced the entry meanwhile. Comparing the whole
            // entry and not just its path keeps the picture of an older state from covering a
            // newer one.
            if (!m_shots.contains(shot))
                return;
            m_thumbnails[shot.path] = thumbnail;
            emit changed();
        });
    }
    emit changed();
}
