#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <limits>

/// The entries of a folder with their dates and sizes. Usable from any thread.
namespace FolderListing {

struct Entry {
    QString path;
    /// 0 for a folder, and where it cannot be read.
    qint64 size = 0;
    /// Since the epoch; the distant past where it cannot be read.
    qint64 modifiedMs = std::numeric_limits<qint64>::min();

    bool operator==(const Entry&) const = default;
};

/// Those that are not hidden and whose name is `wanted`, newest first; equal dates keep the folder's order.
/// Empty for a folder that cannot be read.
QList<Entry> newestFirst(const QString& folder, const std::function<bool(const QString& name)>& wanted = {});

} // namespace FolderListing
