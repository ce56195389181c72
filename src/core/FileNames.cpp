#include "core/FileNames.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool moveWithoutReplacing(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return true;
    struct stat source {};
    if ((errno != EINVAL && errno != ENOSYS) || ::lstat(from, &source) != 0)
        return false;

    // Some network file systems lack the flag: claim the name with an empty item and replace that.
    const bool claimed =
        S_ISDIR(source.st_mode) ? ::mkdir(to, 0700) == 0 : ::mknod(to, S_IFREG | 0600, 0) == 0;
    if (!claimed)
        return false;
    if (::rename(from, to) == 0)
        return true;
    ::remove(to);
    errno = EIO;
    return false;
}

/// Tries the candidates in turn for as long as `claim` fails because the name is taken.
template <class Claim>
std::optional<QString> claimFirstFree(const QString& wanted, Claim claim) {
    for (int n = 1;; ++n) {
        const QString candidate = FileNames::numbered(wanted, n);
        if (claim(QFile::encodeName(candidate)))
            return candidate;
        if (errno != EEXIST)
            return std::nullopt;
    }
}

} // namespace

namespace FileNames {

QString numbered(const QString& path, int n) {
    if (n <= 1)
        return path;
    const qsizetype name = path.lastIndexOf(u'/') + 1, dot = path.lastIndexOf(u'.');
    const bool hasExtension = dot > name && dot + 1 < path.size();
    return QString(path).insert(hasExtension ? dot : path.size(), u' ' + QString::number(n));
}

QString unique(const QString& path) {
    struct stat existing {};
    int n = 1;
    while (::lstat(QFile::encodeName(numbered(path, n)), &existing) == 0)
        ++n;
    return numbered(path, n);
}

std::optional<QString> place(const QString& finished, const QString& wanted) {
    const QByteArray source = QFile::encodeName(finished);
    return claimFirstFree(wanted, [&](const QByteArray& name) { return moveWithoutReplacing(source, name); });
}

std::optional<QString> write(const QByteArray& bytes, const QString& wanted) {
    int descriptor = -1;
    const auto path = claimFirstFree(wanted, [&](const QByteArray& name) {
        descriptor = ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        return descriptor >= 0;
    });
    if (!path)
        return std::nullopt;

    QFile file;
    const bool written = file.open(descriptor, QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                         file.write(bytes) == bytes.size();
    if (::close(descriptor) == 0 && written)
        return path;
    QFile::remove(*path);
    return std::nullopt;
}

bool makePrivateFolder(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    return ::mkdir(QFile::encodeName(path), 0700) == 0 || QFileInfo(path).isDir();
}

} // namespace FileNames
