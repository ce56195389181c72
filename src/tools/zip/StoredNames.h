#pragma once

#include <QByteArray>

#include <filesystem>
#include <vector>

/// The names in a zip archive byte for byte as stored. libarchive gives them composed, so that "café" spelt
/// with a combining accent would come out as, and over, the other "café".
class StoredNames {
public:
    /// Reads the archive's central directory. An archive that it cannot read gives no names.
    explicit StoredNames(const std::filesystem::path& archive);

    /// Whether libarchive would leave entries out: the index holds fewer than the archive's end counts, or
    /// two of them are one.
    bool losesEntries() const { return m_losesEntries; }
    /// The stored name of the `index`th entry that libarchive reads, which it gave as `read`. libarchive
    /// reads the entries in the order of their data in the file; should the two disagree, `read` it is.
    QByteArray name(size_t index, const QByteArray& read) const;
    /// The same for the target of a link, which is the entry's content.
    QByteArray linkTarget(size_t index, const QByteArray& read) const;

private:
    struct Entry {
        QByteArray name;
        /// From the field that some archivers add for names that are not in the archive's code page.
        QByteArray unicodeName;
        quint64 start = 0;
        quint64 packedBytes = 0;
        bool isStored = false;
    };

    QByteArray read(quint64 at, quint64 count) const;

    std::filesystem::path m_archive;
    std::vector<Entry> m_entries;
    /// What the offsets in the directory lack, in an archive that comes after something else; modulo 2^64.
    quint64 m_shift = 0;
    bool m_losesEntries = false;
};
