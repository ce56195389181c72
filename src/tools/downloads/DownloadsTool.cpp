/*
 * Lists unfinished and recent downloads by scanning the folder again and again between start() and
 * stop(). Each scan reads the folder in the background, and its result is compared with the list
 * held here, so the page is told only of real changes.
 */
#include "tools/downloads/DownloadsTool.h"

#include "core/Assign.h"
#include "core/FileNames.h"
#include "core/FolderListing.h"
#include "core/Numbers.h"
#include "platform/Workspace.h"

namespace {

using Item = DownloadsTool::Item;

constexpr auto scanInterval = 2s;
constexpr std::chrono::milliseconds recentSpan = 24h;
constexpr qsizetype mostItems = 6;

QList<Item> findItems(const QString& folder, qint64 nowMs) {
    static const QStringList unfinished{"crdownload", "download", "part"};
    QList<Item> items;
    for (const FolderListing::Entry& entry : FolderListing::newestFirst(folder)) {
        const FileNames::Parts parts = FileNames::split(entry.path);
        const bool inProgress = unfinished.contains(parts.extension, Qt::CaseInsensitive);
        // An unfinished file is listed whatever its age; a finished one only if it changed within
        // the last 24 hours.
        if (inProgress || entry.modifiedMs > nowMs - recentSpan.count())
            items << Item{entry.path, inProgress ? parts.base : parts.name, entry.size, inProgress,
                          entry.modifiedMs};
    }
    // Stable, so that each group stays newest first. It comes before the cut to six, or an older
    // download still in progress could be lost behind newer finished files.
    std::stable_partition(items.begin(), items.end(), std::mem_fn(&Item::inProgress));
    return items.mid(0, mostItems);
}

} // namespace

DownloadsTool::DownloadsTool(Clock& clock, Workspace& workspace)
    : IslandTool("downloads", "Downloads", "arrow.down.circle", "Files"),
      m_clock(clock),
      m_workspace(workspace),
      m_refresh(clock, scanInterval, [this] { scan(); }) {}

QVariantList DownloadsTool::rows() const {
    QVariantList rows;
    for (const Item& item : m_items)
        rows << QVariantMap{
            {"id", item.id},
            {"name", item.name},
            {"inProgress", item.inProgress},
            {"detail", (item.inProgress ? "Downloading · " : "") + Numbers::byteCount(item.size)}};
    return rows;
}

void DownloadsTool::scan() {
    // A scan that outlasts the interval makes the next one return here, so two never overlap. The
    // flag falls when the result arrives.
    if (std::exchange(m_isScanning, true))
        return;
    // Folder and time are taken before the work starts, so the background function touches no
    // member.
    m_background.run(
        [folder = m_workspace.folder(Workspace::Folder::downloads),
         nowMs = m_clock.now().toMSecsSinceEpoch()](std::stop_token) { return findItems(folder, nowMs); },
        [this](const QList<Item>& items) {
            m_isScanning = false;
            if (assign(m_items, items))
                emit changed();
        });
}
