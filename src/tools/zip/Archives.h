#pragma once

#include <QStringList>

#include <optional>
#include <stop_token>

/// Packs and unpacks zip archives. Both block, put the result at the first free candidate of `wanted` and
/// give its path; a failure gives none and leaves nothing behind.
namespace Archives {

/// An entry for which an archive is refused, by its name as stored.
struct Refusal {
    enum Reason {
        /// It would land outside the new folder.
        Outside,
        /// Its path, or a part of it, is longer than the file system takes.
        TooLong,
        /// It would go into a link that an earlier entry made.
        ThroughLink,
    };
    Reason reason;
    QByteArray entry;
};

/// The new folder, else none and, when one entry is to blame, that entry.
struct Unpacked {
    std::optional<QString> folder;
    std::optional<Refusal> refusal;
};

/// Every item goes in under its own name, or nothing is made. Of items with one name, the first keeps it and
/// the others are numbered, with numbers that no item is called by.
std::optional<QString> pack(const QStringList& items, const QString& wanted, std::stop_token stop = {});
/// Every entry comes out under its name as stored. An entry whose name an earlier one took gets the first
/// free one that no entry is stored under, cut short where the number would make it too long. An entry that
/// would land outside the new folder or go through a link, or whose name is too long for the disk, fails the
/// archive.
Unpacked unpack(const QString& archive, const QString& wanted, std::stop_token stop = {});

} // namespace Archives
