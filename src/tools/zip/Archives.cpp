#include "tools/zip/Archives.h"

#include "core/FileNames.h"
#include "core/Staging.h"
#include "tools/zip/StoredNames.h"

#include <QFile>
#include <QHash>
#include <QScopeGuard>
#include <QSet>

#include <climits>
#include <limits>

#include <archive.h>
#include <archive_entry.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Archive = std::unique_ptr<archive, decltype(&archive_free)>;
using Entry = std::unique_ptr<archive_entry, decltype(&archive_entry_free)>;
constexpr size_t pieceBytes = 1 << 16;

// libarchive is loaded with the first archive, not at launch: with the libraries that it needs, it would cost
// the resident program about a megabyte for a tool that is rarely used.
#define ARCHIVE_FUNCTIONS(F)                                                                                 \
    F(archive_entry_copy_pathname)                                                                           \
    F(archive_entry_copy_stat)                                                                               \
    F(archive_entry_copy_symlink)                                                                            \
    F(archive_entry_filetype)                                                                                \
    F(archive_entry_free)                                                                                    \
    F(archive_entry_hardlink)                                                                                \
    F(archive_entry_new)                                                                                     \
    F(archive_entry_pathname)                                                                                \
    F(archive_entry_perm)                                                                                    \
    F(archive_entry_set_perm)                                                                                \
    F(archive_entry_symlink)                                                                                 \
    F(archive_free)                                                                                          \
    F(archive_read_data)                                                                                     \
    F(archive_read_new)                                                                                      \
    F(archive_read_next_header)                                                                              \
    F(archive_read_open_filename)                                                                            \
    F(archive_read_support_format_zip_seekable)                                                              \
    F(archive_write_close)                                                                                   \
    F(archive_write_data)                                                                                    \
    F(archive_write_disk_new)                                                                                \
    F(archive_write_disk_set_options)                                                                        \
    F(archive_write_finish_entry)                                                                            \
    F(archive_write_header)                                                                                  \
    F(archive_write_new)                                                                                     \
    F(archive_write_open_filename)                                                                           \
    F(archive_write_set_format_zip)

struct LibArchive {
#define DECLARE(name) decltype(&::name) name = nullptr;
    ARCHIVE_FUNCTIONS(DECLARE)
#undef DECLARE
    bool isLoaded = false;
};

/// The one that the headers were installed with.
constexpr auto libArchiveName = "libarchive.so.13";

const LibArchive& libArchive() {
    static const LibArchive library = [] {
        LibArchive loaded;
        void* const handle = dlopen(libArchiveName, RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return loaded;
        loaded.isLoaded = true;
#define LOAD(name)                                                                                           \
    loaded.name = reinterpret_cast<decltype(loaded.name)>(dlsym(handle, #name));                             \
    loaded.isLoaded = loaded.isLoaded && loaded.name;
        ARCHIVE_FUNCTIONS(LOAD)
#undef LOAD
        return loaded;
    }();
    return library;
}

fs::path native(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

/// An archive declares its names to be UTF-8, so one that is not is taken for Latin-1.
fs::path packedName(const fs::path& file) {
    const QByteArray bytes = file.filename().c_str();
    return QByteArrayView(bytes).isValidUtf8() ? file.filename() : native(QString::fromLatin1(bytes));
}

/// Moves what `read` delivers into the current entry of `to`, and counts it. None on any failure.
template <class Read>
std::optional<qint64> copyData(Read read, archive* to, const std::stop_token& stop) {
    std::array<char, pieceBytes> piece;
    qint64 total = 0;
    for (ssize_t count; (count = read(piece.data(), piece.size())) != 0; total += count)
        if (count < 0 || stop.stop_requested() ||
            libArchive().archive_write_data(to, piece.data(), size_t(count)) != count)
            return std::nullopt;
    return total;
}

struct Packer {
    archive* zip;
    /// A dropped folder may hold the archive that is being written.
    fs::path staging;
    std::stop_token stop;

    /// A dropped link stands for what it points to; links inside folders stay links.
    bool add(const fs::path& path, const fs::path& name, bool isDropped) const {
        struct stat status {};
        if (stop.stop_requested() || (isDropped ? ::stat : ::lstat)(path.c_str(), &status) != 0)
            return false;
        // Sockets, pipes and devices have nothing to pack.
        if (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode) && !S_ISLNK(status.st_mode))
            return !isDropped;

        const Entry entry(libArchive().archive_entry_new(), libArchive().archive_entry_free);
        libArchive().archive_entry_copy_stat(entry.get(), &status);
        libArchive().archive_entry_copy_pathname(entry.get(), name.c_str());
        std::error_code error;
        if (S_ISLNK(status.st_mode))
            libArchive().archive_entry_copy_symlink(entry.get(), fs::read_symlink(path, error).c_str());
        if (error || libArchive().archive_write_header(zip, entry.get()) < ARCHIVE_WARN)
            return false;
        if (S_ISDIR(status.st_mode))
            return addChildren(path, name);
        return S_ISLNK(status.st_mode) || addContent(path, status.st_size);
    }

    bool addChildren(const fs::path& folder, const fs::path& name) const {
        std::error_code error;
        std::vector<fs::path> children;
        for (fs::directory_iterator child(folder, error); !error && child != end(child);
             child.increment(error))
            if (child->path().filename() != staging.filename())
                children.push_back(child->path());
        std::ranges::sort(children);
        return !error && std::ranges::all_of(children, [&](const fs::path& child) {
            const fs::path packed = packedName(child);
            const bool clashes =
                packed != child.filename() && std::ranges::binary_search(children, folder / packed);
            return !clashes && add(child, name / packed, false);
        });
    }

    bool addContent(const fs::path& path, qint64 size) const {
        const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0)
            return false;
        const auto closing = qScopeGuard([file] { ::close(file); });
        return copyData(std::bind_front(::read, file), zip, stop) == size;
    }
};

/// The parts of an entry's name, without the empty ones and ".". None for a name with "..", which the disk
/// writer refuses even where it only goes up and down again.
std::optional<QList<QByteArray>> partsOf(const QByteArray& name) {
    QList<QByteArray> parts = name.split('/');
    parts.removeIf([](const QByteArray& part) { return part.isEmpty() || part == "."; });
    if (name.startsWith('/') || parts.contains(".."))
        return std::nullopt;
    return parts;
}

bool leadsOut(const QByteArray& name) {
    if (name.startsWith('/'))
        return true;
    qsizetype depth = 0;
    for (const QByteArray& part : name.split('/')) {
        if (part == "..") {
            if (--depth < 0)
                return true;
        } else if (!part.isEmpty() && part != ".") {
            ++depth;
        }
    }
    return false;
}

/// Where each entry goes in the new folder: under its stored name, unless this run has put something there
/// already, and then under the first free one that no entry is stored under. A folder that moves takes its
/// entries along. What it keeps grows with the length of the names, so that a name of 65,535 bytes of
/// "a/a/a/…" costs no more than any other.
class Placer {
public:
    /// A path below `folder` may be `room` bytes long, counting the slash before each part.
    Placer(fs::path folder, qsizetype room) : m_folder(std::move(folder)), m_room(room) {}

    /// Keeps the name for its entry, before any is placed; false when the entry fails the archive.
    bool reserve(const QByteArray& name, bool isFolder) {
        const auto parts = partsOf(name);
        if (!parts) {
            if (leadsOut(name))
                refuse(Archives::Refusal::Outside, name);
            return false;
        }
        qsizetype bytes = 0;
        for (const QByteArray& part : *parts)
            if (part.size() > NAME_MAX || (bytes += 1 + part.size()) > m_room)
                return refuse(Archives::Refusal::TooLong, name);
        int folder = 0;
        for (qsizetype i = 0; i < parts->size(); ++i) {
            Name& own = m_names[{folder, (*parts)[i]}];
            own.isReserved = true;
            if (i + 1 < parts->size() || isFolder)
                folder = subfolder(own);
        }
        return true;
    }

    std::optional<fs::path> place(const QByteArray& name, bool isFolder) {
        const auto parts = partsOf(name);
        if (!parts)
            return std::nullopt;
        // Some archivers list the folder itself, as "./".
        if (parts->isEmpty())
            return isFolder ? std::optional(m_folder) : std::nullopt;
        std::string path = m_folder.native();
        int folder = 0;
        for (qsizetype i = 0; i < parts->size(); ++i) {
            const QByteArray& part = (*parts)[i];
            const bool isFile = i + 1 == parts->size() && !isFolder;
            const int inner = isFile ? -1 : subfolder(m_names[{folder, part}]);
            const auto given = isFile || m_folders[size_t(inner)].isEmpty()
                                   ? claim(folder, part, path, !isFile, name)
                                   : std::optional(m_folders[size_t(inner)]);
            if (!given)
                return std::nullopt;
            // A name that was numbered may have grown too long.
            if (!fits(path, *given)) {
                refuse(Archives::Refusal::TooLong, name);
                return std::nullopt;
            }
            path.append(1, '/').append(given->constData(), size_t(given->size()));
            if (!isFile)
                m_folders[size_t(folder = inner)] = *given;
        }
        return path;
    }

    /// The entry that failed the archive, if one did.
    const std::optional<Archives::Refusal>& refusal() const { return m_refusal; }

private:
    /// A name in one of the archive's folders, each of which has one new folder of its own.
    struct Name {
        /// The folder of the archive that goes by this name, if one does.
        int folder = -1;
        /// An entry is stored under it.
        bool isReserved = false;
        /// This run has put something there.
        bool isTaken = false;
        /// The number of the last free name given out in its place.
        int number = 1;
    };
    enum class Seen { Nothing, Something, Link, Error };

    bool refuse(Archives::Refusal::Reason reason, const QByteArray& name) {
        m_refusal = Archives::Refusal{reason, name};
        return false;
    }

    int subfolder(Name& name) {
        if (name.folder < 0) {
            name.folder = int(m_folders.size());
            m_folders.emplace_back();
        }
        return name.folder;
    }

    bool fits(const std::string& path, const QByteArray& name) const {
        return name.size() <= NAME_MAX &&
               qsizetype(path.size() - m_folder.native().size()) + 1 + name.size() <= m_room;
    }

    /// What is at `name` in the new folder at `path`. Only a name that is certainly not there is free.
    static Seen look(std::string& path, const QByteArray& name) {
        const size_t size = path.size();
        path.append(1, '/').append(name.constData(), size_t(name.size()));
        struct stat status {};
        const int result = ::lstat(path.c_str(), &status);
        const int error = errno;
        path.resize(size);
        return result == 0       ? (S_ISLNK(status.st_mode) ? Seen::Link : Seen::Something)
               : error == ENOENT ? Seen::Nothing
                                 : Seen::Error;
    }

    /// The name that something of the archive's `folder` gets for `wanted`, on the way to `entry`. A link in
    /// the way of a folder fails the archive: the disk writer would replace it with the folder, or write what
    /// goes in the folder wherever the link leads.
    std::optional<QByteArray> claim(int folder, const QByteArray& wanted, std::string& path, bool isFolder,
                                    const QByteArray& entry) {
        // One too long is not looked for, and fails its entry.
        if (!fits(path, wanted))
            return wanted;
        const bool isTaken = m_names.value({folder, wanted}).isTaken;
        const Seen there = look(path, wanted);
        if (isFolder && there == Seen::Link)
            refuse(Archives::Refusal::ThroughLink, entry);
        if (there == Seen::Error || (isFolder && there == Seen::Link))
            return std::nullopt;
        if (there == Seen::Nothing && !isTaken)
            return take(folder, wanted);
        // The numbers below the last one given out are taken, and counting on from there keeps an archive of
        // one name many times over from taking quadratic time.
        for (int n = m_names[{folder, wanted}].number + 1;; ++n) {
            const QByteArray candidate = numbered(wanted, n);
            const Name seen = m_names.value({folder, candidate});
            if (seen.isReserved || seen.isTaken)
                continue;
            if (!fits(path, candidate))
                return candidate;
            const Seen at = look(path, candidate);
            if (at == Seen::Error)
                return std::nullopt;
            if (at == Seen::Nothing) {
                m_names[{folder, wanted}].number = n;
                return take(folder, candidate);
            }
        }
    }

    /// The `n`th candidate for `name`, its base cut short where the number would make it too long.
    static QByteArray numbered(const QByteArray& name, int n) {
        QByteArray candidate = FileNames::numbered(name, n);
        const qsizetype excess = candidate.size() - NAME_MAX;
        if (excess <= 0)
            return candidate;
        const qsizetype dot = name.lastIndexOf('.'),
                        baseBytes = dot <= 0 || dot + 1 == name.size() ? name.size() : dot;
        qsizetype kept = baseBytes - excess;
        // Not in the middle of a character's bytes.
        while (kept > 0 && (uchar(name[kept]) & 0xc0) == 0x80)
            --kept;
        return kept <= 0 ? candidate : FileNames::numbered(name.left(kept) + name.mid(baseBytes), n);
    }

    QByteArray take(int folder, const QByteArray& name) {
        m_names[{folder, name}].isTaken = true;
        return name;
    }

    const fs::path m_folder;
    const qsizetype m_room;
    /// By the archive's folder that they are in, the root being 0, and their name there.
    QHash<std::pair<int, QByteArray>, Name> m_names;
    /// The names of the archive's folders in their parents' new folders, empty until something goes in them.
    std::vector<QByteArray> m_folders = std::vector<QByteArray>(1);
    std::optional<Archives::Refusal> m_refusal;
};

/// Where a Mac keeps the attributes of the other entries.
bool isMacAttributes(const QByteArray& name) {
    return name.startsWith("__MACOSX/");
}

struct Extraction {
    archive* zip;
    archive* disk;
    Placer& placer;
    const std::stop_token& stop;
    const StoredNames& stored;

    bool extract(archive_entry* entry, const QByteArray& name, size_t index) {
        const auto type = libArchive().archive_entry_filetype(entry);
        if (libArchive().archive_entry_hardlink(entry) || stop.stop_requested() ||
            (type != AE_IFREG && type != AE_IFDIR && type != AE_IFLNK))
            return false;
        if (isMacAttributes(name))
            return true;

        const auto path = placer.place(name, type == AE_IFDIR);
        if (!path)
            return false;
        libArchive().archive_entry_copy_pathname(entry, path->c_str());
        if (const char* target = libArchive().archive_entry_symlink(entry); type == AE_IFLNK && target)
            libArchive().archive_entry_copy_symlink(entry, stored.linkTarget(index, target));
        libArchive().archive_entry_set_perm(entry, libArchive().archive_entry_perm(entry) |
                                                       (type == AE_IFDIR ? S_IRWXU : S_IRUSR));
        return libArchive().archive_write_header(disk, entry) == ARCHIVE_OK &&
               (type != AE_IFREG ||
                copyData(std::bind_front(libArchive().archive_read_data, zip), disk, stop)) &&
               libArchive().archive_write_finish_entry(disk) >= ARCHIVE_WARN;
    }
};

/// Reads by the index at the archive's end, so that half an archive is not taken for a whole one.
Archive reader(const fs::path& file) {
    Archive zip(libArchive().archive_read_new(), libArchive().archive_free);
    libArchive().archive_read_support_format_zip_seekable(zip.get());
    if (libArchive().archive_read_open_filename(zip.get(), file.c_str(), pieceBytes) != ARCHIVE_OK)
        zip.reset();
    return zip;
}

/// Hands `visit` each entry with its stored name and its place in the archive, until it returns false.
template <class Visit>
bool visitEntries(archive* zip, const StoredNames& stored, Visit visit) {
    archive_entry* entry = nullptr;
    for (int status, index = 0; (status = libArchive().archive_read_next_header(zip, &entry)) != ARCHIVE_EOF;
         ++index) {
        const char* read = libArchive().archive_entry_pathname(entry);
        if (status < ARCHIVE_WARN || !read || !visit(entry, stored.name(size_t(index), read), size_t(index)))
            return false;
    }
    return true;
}

/// Keeps every name before the first entry is written, so that an entry that comes again can only take a name
/// that no other is stored under.
bool reserveAll(const fs::path& file, const StoredNames& stored, Placer& placer,
                const std::stop_token& stop) {
    const Archive names = reader(file);
    return names &&
           visitEntries(names.get(), stored, [&](archive_entry* entry, const QByteArray& name, size_t) {
               return !stop.stop_requested() &&
                      (isMacAttributes(name) ||
                       placer.reserve(name, libArchive().archive_entry_filetype(entry) == AE_IFDIR));
           });
}

bool extract(const fs::path& file, Placer& placer, const std::stop_token& stop) {
    const StoredNames stored(file);
    if (stored.losesEntries() || !reserveAll(file, stored, placer, stop))
        return false;

    const Archive zip = reader(file), disk(libArchive().archive_write_disk_new(), libArchive().archive_free);
    // Entries never replace one another; that is the placer's to see to, and this only makes sure.
    libArchive().archive_write_disk_set_options(
        disk.get(), ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_SECURE_NODOTDOT | ARCHIVE_EXTRACT_SECURE_SYMLINKS |
                        ARCHIVE_EXTRACT_NO_OVERWRITE);
    Extraction extraction{zip.get(), disk.get(), placer, stop, stored};
    return zip && visitEntries(zip.get(), stored, std::bind_front(&Extraction::extract, &extraction)) &&
           libArchive().archive_write_close(disk.get()) == ARCHIVE_OK;
}

} // namespace

std::optional<QString> Archives::pack(const QStringList& items, const QString& wanted, std::stop_token stop) {
    if (!libArchive().isLoaded)
        return std::nullopt;
    const Staging staging(FileNames::split(wanted).folder);
    const QString file = staging.path("archive");
    const Archive zip(libArchive().archive_write_new(), libArchive().archive_free);
    libArchive().archive_write_set_format_zip(zip.get());
    if (!staging.isValid() ||
        libArchive().archive_write_open_filename(zip.get(), native(file).c_str()) != ARCHIVE_OK)
        return std::nullopt;

    const Packer packer{zip.get(), native(staging.path()), stop};
    // Only a name that comes again is numbered, with a number that no item is called by. Counting on from the
    // last number that a name was given keeps many items of one name from taking quadratic time.
    QSet<QString> own, taken;
    for (const QString& item : items)
        own << FileNames::split(item).name;
    QHash<QString, int> lastNumber;
    for (const QString& item : items) {
        const QString wanted = FileNames::split(item).name;
        QString name = wanted;
        for (int& n = lastNumber[wanted]; taken.contains(name);)
            if (const QString candidate = FileNames::numbered(wanted, ++n); !own.contains(candidate))
                name = candidate;
        taken << name;
        if (name.isEmpty() || !packer.add(native(item), native(name), true))
            return std::nullopt;
    }
    return libArchive().archive_write_close(zip.get()) == ARCHIVE_OK ? FileNames::place(file, wanted)
                                                                     : std::nullopt;
}

Archives::Unpacked Archives::unpack(const QString& archive, const QString& wanted, std::stop_token stop) {
    if (!libArchive().isLoaded)
        return {};
    const Staging staging(FileNames::split(wanted).folder);
    const QString made = staging.path("unpacked");
    std::error_code error;
    if (!staging.isValid() || !fs::is_regular_file(native(archive), error) ||
        !fs::create_directory(native(made), error))
        return {};
    // libarchive refuses every link in an entry's path, those above the new folder too.
    const fs::path folder = fs::canonical(native(made), error);
    if (error)
        return {};
    // Each path must fit where it is written and where it ends up, which may be a numbered candidate of the
    // one wanted.
    const qsizetype longest =
        std::max(qsizetype(folder.native().size()),
                 QFile::encodeName(FileNames::numbered(wanted, std::numeric_limits<int>::max())).size());
    Placer placer(folder, PATH_MAX - 1 - longest);
    if (!extract(native(archive), placer, stop))
        return {std::nullopt, placer.refusal()};
    return {FileNames::place(made, wanted), std::nullopt};
}
