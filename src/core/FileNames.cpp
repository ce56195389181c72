/*
 * Takes file names apart, numbers them, and puts finished files in place without overwriting
 * others. `write` fills a draft and gives it to `place`, which tries the candidates from
 * `numbered` through `moveWithoutReplacing`. The two are tied by errno: EEXIST means that the next
 * number is tried, and any other value ends the search.
 */
#include "core/FileNames.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool moveWithoutReplacing(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return true;
    struct stat source {};
    // Only these two errors suggest that the flag is not supported. Any other, such as EEXIST for
    // a taken name, is left in errno for `place`.
    if ((errno != EINVAL && errno != ENOSYS) || ::lstat(from, &source) != 0)
        return false;

    // Some network file systems lack the flag: claim the name with an empty item and replace that.
    const bool claimed =
        S_ISDIR(source.st_mode) ? ::mkdir(to, 0700) == 0 : ::mknod(to, S_IFREG | 0600, 0) == 0;
    // Both calls fail with EEXIST if the name is taken, so `place` goes on to the next number here
    // as well.
    if (!claimed)
        return false;
    // A folder can replace only an empty folder, and a file only something that is no folder,
    // which is why the placeholder is of the source's kind.
    if (::rename(from, to) == 0)
        return true;
    ::remove(to);
    // Overrides whatever the two calls above left, so that `place` gives up instead of trying
    // another number.
    errno = EIO;
    return false;
}

} // namespace

namespace FileNames {

Parts split(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    // Directly under the root the slash is kept, so "/a.txt" has the folder "/"; a bare name has
    // an empty folder.
    const QString folder = path.left(slash > 0 ? slash : slash + 1), name = path.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    // Only the last dot counts: "a.tar.gz" has the base "a.tar" and the extension "gz".
    if (dot <= 0 || dot + 1 == name.size())
        return {folder, name, name, {}};
    return {folder, name, name.left(dot), name.mid(dot + 1)};
}

QString join(const QString& folder, QString base, const QString& ending) {
    // The size of the literal includes its terminator, so 5 bytes are set aside: 250 of 255
    // remain.
    constexpr qsizetype mostBytes = NAME_MAX - std::size(" 999");
    // The limit applies to encoded bytes, not characters. A surrogate pair goes as a whole, since
    // half of one cannot be encoded.
    while (!base.isEmpty() && QFile::encodeName(base + ending).size() > mostBytes)
        base.chop(base.back().isLowSurrogate() ? 2 : 1);
    return (folder.endsWith(u'/') ? folder : folder + u'/') + base + ending;
}

// As `split` reads a name.
template <class Text>
Text numberedText(const Text& path, int n) {
    if (n <= 1)
        return path;
    const qsizetype start = path.lastIndexOf('/') + 1;
    qsizetype dot = path.lastIndexOf('.');
    // The dot may belong to a folder or begin the name; the number then goes to the end. "/a.b/c"
    // becomes "/a.b/c 2", and "/a/c.txt" becomes "/a/c 2.txt".
    if (dot <= start || dot + 1 == path.size())
        dot = path.size();
    return Text(path).insert(dot, Text(" ") + Text::number(n));
}

QString numbered(const QString& path, int n) {
    return numberedText(path, n);
}

QByteArray numbered(const QByteArray& path, int n) {
    return numberedText(path, n);
}

QString unique(const QString& path) {
    struct stat existing {};
    int n = 1;
    while (::lstat(QFile::encodeName(numbered(path, n)), &existing) == 0)
        ++n;
    return numbered(path, n);
}

std::optional<QString> place(const QString& finished, const QString& wanted) {
    for (int n = 1;; ++n) {
        const QString candidate = numbered(wanted, n);
        if (moveWithoutReplacing(QFile::encodeName(finished), QFile::encodeName(candidate)))
            return candidate;
        if (errno != EEXIST)
            return std::nullopt;
    }
}

std::optional<QString> write(const QByteArray& bytes, const QString& wanted) {
    // The draft lies in the target's own folder because a rename cannot cross file systems.
    QFile draft(QFileInfo(wanted).dir().filePath(u'.' + QUuid::createUuid().toString(QUuid::Id128)));
    if (!draft.open(QIODevice::NewOnly))
        return std::nullopt;
    // `write` may only fill a buffer, so a full disk can show up as late as `flush`.
    const bool isWritten = draft.write(bytes) == bytes.size() && draft.flush();
    draft.close();
    const auto path = isWritten ? place(draft.fileName(), wanted) : std::nullopt;
    if (!path)
        draft.remove();
    return path;
}

bool makePrivateFolder(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    // `mkdir` sets the mode as it creates the folder. If it fails because the folder is already
    // there, that counts as success.
    return ::mkdir(QFile::encodeName(path), 0700) == 0 || QFileInfo(path).isDir();
}

} // namespace FileNames
