/*
 * Reads a folder in one pass, filters by name and sorts by date. The handle stays open throughout,
 * because each entry's status is looked up relative to it.
 */
#include "core/FolderListing.h"

#include <QFile>

#include <dirent.h>
#include <memory>
#include <sys/stat.h>

QList<FolderListing::Entry> FolderListing::newestFirst(const QString& folder,
                                                       const std::function<bool(const QString&)>& wanted) {
    const auto close = [](DIR* open) { ::closedir(open); };
    const std::unique_ptr<DIR, decltype(close)> listing(::opendir(QFile::encodeName(folder)), close);
    if (!listing)
        return {};

    QList<Entry> entries;
    while (const dirent* found = ::readdir(listing.get())) {
        const QString name = QFile::decodeName(found->d_name);
        if (name.startsWith(u'.') || (wanted && !wanted(name)))
            continue;
        // Added before its status is known, so an entry that cannot be read, such as a dangling
        // link, is still listed and sorts last.
        Entry& entry = entries.emplace_back(Entry{folder + u'/' + name});
        // With flags of 0 links are followed, so size and date are those of the target.
        if (struct stat status{}; ::fstatat(::dirfd(listing.get()), found->d_name, &status, 0) == 0) {
            entry.size = S_ISREG(status.st_mode) ? status.st_size : 0;
            entry.modifiedMs = status.st_mtim.tv_sec * 1000 + status.st_mtim.tv_nsec / 1'000'000;
        }
    }
    std::ranges::stable_sort(entries, std::greater(), &Entry::modifiedMs);
    return entries;
}
