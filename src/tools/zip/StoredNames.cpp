#include "tools/zip/StoredNames.h"

#include <QList>
#include <QScopeGuard>
#include <QString>

#include <algorithm>
#include <fcntl.h>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr quint32 endSignature = 0x06054b50, end64Signature = 0x06064b50, locatorSignature = 0x07064b50,
                  entrySignature = 0x02014b50, localSignature = 0x04034b50;
constexpr quint16 zip64Field = 0x0001, unicodePathField = 0x7075;
constexpr qsizetype endBytes = 22, locatorBytes = 20, end64Bytes = 56, entryBytes = 46, localBytes = 30;
constexpr qsizetype mostCommentBytes = 0xffff;
/// libarchive refuses longer links. A directory of more than about half a million names is left to
/// libarchive.
constexpr quint64 mostLinkBytes = 64 << 10, mostDirectoryBytes = 64 << 20;
constexpr quint32 unknown32 = 0xffffffff;

quint64 little(const QByteArray& bytes, qsizetype at, int count) {
    if (at < 0 || at + count > bytes.size())
        return 0;
    quint64 value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | uchar(bytes[at + i]);
    return value;
}

/// Unicode's canonical decomposition (form D). Qt's own sorts the marks after a letter one swap at a time,
/// which takes seconds for a name of 30,000 of them.
std::u32string decomposed(const QByteArray& utf8) {
    std::u32string points;
    const auto add = [&points](const auto& self, char32_t point) -> void {
        if (QChar::decompositionTag(point) != QChar::Canonical) {
            points += point;
            return;
        }
        for (const char32_t part : QChar::decomposition(point).toUcs4())
            self(self, part);
    };
    for (const char32_t point : QString::fromUtf8(utf8).toUcs4())
        add(add, point);
    const auto mark = [](char32_t point) { return QChar::combiningClass(point) != 0; };
    for (auto run = points.begin(); run != points.end();) {
        const auto end = std::find_if_not(run, points.end(), mark);
        std::stable_sort(run, end, [](char32_t a, char32_t b) {
            return QChar::combiningClass(a) < QChar::combiningClass(b);
        });
        run = std::find_if(end, points.end(), mark);
    }
    return points;
}

/// Whether `read` is what libarchive makes of `stored`: the same, or canonically equal. libarchive composes
/// names in a way of its own, which need not be Unicode's form C.
bool isReadAs(const QByteArray& stored, const QByteArray& read) {
    return !stored.isEmpty() &&
           (stored == read || (QByteArrayView(stored).isValidUtf8() && QByteArrayView(read).isValidUtf8() &&
                               decomposed(stored) == decomposed(read)));
}

} // namespace

QByteArray StoredNames::read(quint64 at, quint64 count) const {
    if (count > mostDirectoryBytes || at > quint64(std::numeric_limits<off_t>::max()))
        return {};
    const int file = ::open(m_archive.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return {};
    const auto closing = qScopeGuard([file] { ::close(file); });
    QByteArray bytes(qsizetype(count), Qt::Uninitialized);
    return ::pread(file, bytes.data(), count, off_t(at)) == ssize_t(count) ? bytes : QByteArray();
}

StoredNames::StoredNames(const std::filesystem::path& archive) : m_archive(archive) {
    struct stat status {};
    if (::stat(archive.c_str(), &status) != 0 || status.st_size < endBytes)
        return;
    const quint64 size = quint64(status.st_size),
                  tailBytes = std::min<quint64>(size, endBytes + mostCommentBytes);
    const QByteArray tail = read(size - tailBytes, tailBytes);
    // The last end record that could be one, as libarchive takes it: of a one-disk archive, with its index
    // before it.
    const auto isEnd = [&](qsizetype at) {
        return little(tail, at, 4) == endSignature && little(tail, at + 4, 4) == 0 &&
               little(tail, at + 8, 2) == little(tail, at + 10, 2) &&
               little(tail, at + 12, 4) + little(tail, at + 16, 4) <= size - tailBytes + quint64(at);
    };
    qsizetype end = tail.size() - endBytes;
    while (end >= 0 && !isEnd(end))
        --end;
    if (end < 0)
        return;

    quint64 endAt = size - tailBytes + quint64(end), count = little(tail, end + 10, 2),
            directoryBytes = little(tail, end + 12, 4), directoryOffset = little(tail, end + 16, 4);
    const QByteArray locator =
        endAt >= locatorBytes ? read(endAt - locatorBytes, locatorBytes) : QByteArray();
    if (little(locator, 0, 4) == locatorSignature) {
        const QByteArray end64 = read(little(locator, 8, 8), end64Bytes);
        if (little(end64, 0, 4) == end64Signature) {
            endAt = little(locator, 8, 8);
            count = little(end64, 32, 8);
            directoryBytes = little(end64, 40, 8);
            directoryOffset = little(end64, 48, 8);
        }
    }
    if (directoryBytes > endAt)
        return;
    const QByteArray directory = read(endAt - directoryBytes, directoryBytes);
    // Where libarchive finds the index: at the first signature from there on, which also tells how much
    // comes before the archive.
    qsizetype first = 0;
    while (first + 4 <= directory.size() && little(directory, first, 4) != entrySignature &&
           little(directory, first, 4) != endSignature && little(directory, first, 4) != end64Signature)
        ++first;
    m_shift = endAt - directoryBytes + quint64(first) - directoryOffset;
    const quint64 claimed = count;

    for (qsizetype at = first; count > 0 && little(directory, at, 4) == entrySignature; --count) {
        const qsizetype nameBytes = qsizetype(little(directory, at + 28, 2)),
                        extraBytes = qsizetype(little(directory, at + 30, 2)),
                        commentBytes = qsizetype(little(directory, at + 32, 2));
        if (at + entryBytes + nameBytes + extraBytes + commentBytes > directory.size())
            break;
        Entry entry{.name = directory.mid(at + entryBytes, nameBytes),
                    .start = little(directory, at + 42, 4),
                    .packedBytes = little(directory, at + 20, 4),
                    .isStored = little(directory, at + 10, 2) == 0};
        const QByteArray extra = directory.mid(at + entryBytes + nameBytes, extraBytes);
        for (qsizetype field = 0; field + 4 <= extra.size();) {
            const auto id = little(extra, field, 2);
            const qsizetype fieldBytes = qsizetype(little(extra, field + 2, 2));
            const QByteArray data = extra.mid(field + 4, fieldBytes);
            if (id == unicodePathField && data.size() > 5 && data[0] == 1)
                entry.unicodeName = data.mid(5);
            // The wide sizes and offset stand here in this order, each only where the entry has none.
            qsizetype wide = 0;
            const auto widen = [&](quint64& value, qsizetype narrowAt) {
                if (little(directory, at + narrowAt, 4) == unknown32 && wide + 8 <= data.size())
                    value = little(data, std::exchange(wide, wide + 8), 8);
            };
            if (id == zip64Field) {
                quint64 unpacked = 0;
                widen(unpacked, 24);
                widen(entry.packedBytes, 20);
                widen(entry.start, 42);
            }
            field += 4 + fieldBytes;
        }
        m_entries.push_back(entry);
        at += entryBytes + nameBytes + extraBytes + commentBytes;
    }
    // libarchive keeps only the first of several entries that start at one place.
    std::ranges::stable_sort(m_entries, {}, &Entry::start);
    const auto repeated = std::ranges::unique(m_entries, {}, &Entry::start);
    m_losesEntries =
        (directory.size() == qsizetype(directoryBytes) && m_entries.size() < claimed) || !repeated.empty();
    m_entries.erase(repeated.begin(), repeated.end());
}

QByteArray StoredNames::name(size_t index, const QByteArray& read) const {
    if (index >= m_entries.size())
        return read;
    const Entry& entry = m_entries[index];
    return isReadAs(entry.unicodeName, read) ? entry.unicodeName
           : isReadAs(entry.name, read)      ? entry.name
                                             : read;
}

QByteArray StoredNames::linkTarget(size_t index, const QByteArray& read) const {
    if (index >= m_entries.size() || !m_entries[index].isStored ||
        m_entries[index].packedBytes > mostLinkBytes)
        return read;
    const Entry& entry = m_entries[index];
    const quint64 localAt = entry.start + m_shift;
    const QByteArray local = this->read(localAt, localBytes);
    if (little(local, 0, 4) != localSignature)
        return read;
    const QByteArray target =
        this->read(localAt + localBytes + little(local, 26, 2) + little(local, 28, 2), entry.packedBytes);
    return isReadAs(target, read) ? target : read;
}
