#include "tools/zip/Archives.h"

#include "core/FileNames.h"
#include "core/Staging.h"
#include "tools/zip/StoredNames.h"

#include <QFile>
#include <QHash>
#include <QScopeGuard>
#include <QSet>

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

/// Where each entry goes in the new folder: under its stored name, unless this run has put something there
/// already, and then under the first free one, as packing does. A folder that moves takes its entries along.
class Placer {
public:
    explicit Placer(fs::path folder) : m_folder(std::move(folder)) {}

    std::optional<fs::path> place(const QByteArray& name, bool isFolder) {
        QList<QByteArray> parts = name.split('/');
        parts.removeIf([](const QByteArray& part) { return part.isEmpty() || part == "."; });
        if (parts.contains(".."))
            return std::nullopt;
        // Some archivers list the folder itself, as "./".
        if (parts.isEmpty())
            return isFolder ? std::optional(m_folder) : std::nullopt;
        fs::path path = m_folder;
        QByteArray key;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            const std::string part = parts[i].toStdString();
            if (i + 1 == parts.size() && !isFolder)
                return free(path / part);
            key += '/' + parts[i];
            auto known = m_folders.find(key);
            if (known == m_folders.end()) {
                const auto made = folder(path / part);
                if (!made)
                    return std::nullopt;
                known = m_folders.insert(key, *made);
            }
            path = *known;
        }
        return path;
    }

private:
    /// Each folder of the archive has one of its own. A link in the way fails the archive: the disk writer
    /// would replace it with the folder, or write what goes in the folder wherever the link leads.
    std::optional<fs::path> folder(const fs::path& wanted) {
        struct stat status {};
        if (::lstat(wanted.c_str(), &status) != 0)
            return wanted;
        return S_ISLNK(status.st_mode) ? std::nullopt : std::optional(free(wanted));
    }

    fs::path free(const fs::path& wanted) {
        struct stat status {};
        if (::lstat(wanted.c_str(), &status) != 0)
            return wanted;
        const QByteArray name = wanted.filename().c_str();
        // The numbers below the last one given out are taken, and counting on from there keeps an archive of
        // one name many times over from taking quadratic time.
        int& n = m_numbers[QByteArray(wanted.c_str())];
        for (n = std::max(n, 2);; ++n) {
            const fs::path candidate = wanted.parent_path() / FileNames::numbered(name, n).toStdString();
            if (::lstat(candidate.c_str(), &status) != 0)
                return candidate;
        }
    }

    const fs::path m_folder;
    /// From the folders' names in the archive, with a slash in front.
    QHash<QByteArray, fs::path> m_folders;
    /// The number of the last free name given out for each path that was taken.
    QHash<QByteArray, int> m_numbers;
};

struct Extraction {
    archive* zip;
    archive* disk;
    const StoredNames& stored;
    Placer placer;
    const std::stop_token& stop;

    bool extract(archive_entry* entry, size_t index) {
        const char* read = libArchive().archive_entry_pathname(entry);
        const auto type = libArchive().archive_entry_filetype(entry);
        if (!read || libArchive().archive_entry_hardlink(entry) || stop.stop_requested() ||
            (type != AE_IFREG && type != AE_IFDIR && type != AE_IFLNK))
            return false;
        const QByteArray name = stored.name(index, read);
        if (name.startsWith('/'))
            return false;
        // Where a Mac keeps the attributes of the other entries.
        if (name.startsWith("__MACOSX/"))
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

bool extract(const fs::path& file, const fs::path& folder, const std::stop_token& stop) {
    const Archive zip(libArchive().archive_read_new(), libArchive().archive_free),
        disk(libArchive().archive_write_disk_new(), libArchive().archive_free);
    // By the index at the archive's end, so that half an archive is not taken for a whole one.
    libArchive().archive_read_support_format_zip_seekable(zip.get());
    // Entries never replace one another; that is the placer's to see to, and this only makes sure.
    libArchive().archive_write_disk_set_options(
        disk.get(), ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_SECURE_NODOTDOT | ARCHIVE_EXTRACT_SECURE_SYMLINKS |
                        ARCHIVE_EXTRACT_NO_OVERWRITE);
    if (libArchive().archive_read_open_filename(zip.get(), file.c_str(), pieceBytes) != ARCHIVE_OK)
        return false;
    const StoredNames stored(file);
    if (stored.losesEntries())
        return false;
    Extraction extraction{zip.get(), disk.get(), stored, Placer(folder), stop};
    archive_entry* entry = nullptr;
    for (int status, index = 0;
         (status = libArchive().archive_read_next_header(zip.get(), &entry)) != ARCHIVE_EOF; ++index)
        if (status < ARCHIVE_WARN || !extraction.extract(entry, size_t(index)))
            return false;
    return libArchive().archive_write_close(disk.get()) == ARCHIVE_OK;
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
    QSet<QString> names;
    for (const QString& item : items) {
        const QString own = FileNames::split(item).name;
        QString name = own;
        for (int n = 2; names.contains(name); ++n)
            name = FileNames::numbered(own, n);
        names << name;
        if (name.isEmpty() || !packer.add(native(item), native(name), true))
            return std::nullopt;
    }
    return libArchive().archive_write_close(zip.get()) == ARCHIVE_OK ? FileNames::place(file, wanted)
                                                                     : std::nullopt;
}

std::optional<QString> Archives::unpack(const QString& archive, const QString& wanted, std::stop_token stop) {
    if (!libArchive().isLoaded)
        return std::nullopt;
    const Staging staging(FileNames::split(wanted).folder);
    const QString made = staging.path("unpacked");
    std::error_code error;
    if (!staging.isValid() || !fs::is_regular_file(native(archive), error) ||
        !fs::create_directory(native(made), error))
        return std::nullopt;
    // libarchive refuses every link in an entry's path, those above the new folder too.
    const fs::path folder = fs::canonical(native(made), error);
    return !error && extract(native(archive), folder, stop) ? FileNames::place(made, wanted) : std::nullopt;
}
