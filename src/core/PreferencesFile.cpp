#include "core/PreferencesFile.h"

#include "core/FileNames.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The database is of no use without its log, so the two move together.
bool setAside(const QString& path) {
    const auto aside = FileNames::place(path, path + ".unreadable");
    if (!aside)
        return false;
    QFile::rename(path + "-wal", *aside + "-wal");
    QFile::rename(path + "-shm", *aside + "-shm");
    return true;
}

bool hasDatabaseHeader(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && (file.size() == 0 || file.read(15) == "SQLite format 3");
}

} // namespace

PreferencesFile::PreferencesFile(const QString& path)
    : m_connection(QString("preferences-%1").arg(quintptr(this))) {
    QSqlDatabase::addDatabase("QSQLITE", m_connection)
        .setConnectOptions("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=1000");
    Opening opening = path.isEmpty() ? Opening::busy : openFile(path);
    if (opening == Opening::failed && setAside(path))
        opening = openFile(path);
    if (opening != Opening::opened)
        openInMemory(path);
}

PreferencesFile::~PreferencesFile() {
    QSqlDatabase::removeDatabase(m_connection);
}

QSqlQuery PreferencesFile::run(const QString& statement, const QVariantList& values) const {
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    if (query.prepare(statement)) {
        for (const QVariant& value : values)
            query.addBindValue(value);
        query.exec();
    }
    return query;
}

PreferencesFile::Opening PreferencesFile::open(const QString& name) {
    QSqlDatabase database = QSqlDatabase::database(m_connection, false);
    database.close();
    database.setDatabaseName(name);
    if (!database.open())
        return Opening::failed;

    for (const char* statement :
         {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL", "PRAGMA cache_size = -256",
          "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)",
          "SELECT count(key), count(kind), count(value) FROM preferences"}) {
        const QSqlError error = run(statement).lastError();
        if (!error.isValid())
            continue;
        database.close();
        // A lock, a failing disk or a full one says nothing against the file itself.
        constexpr int busy = 5, locked = 6, inputOutput = 10, full = 13;
        const int code = error.nativeErrorCode().toInt() & 0xFF;
        return code == busy || code == locked || code == inputOutput || code == full ? Opening::busy
                                                                                     : Opening::failed;
    }
    return Opening::opened;
}

PreferencesFile::Opening PreferencesFile::openFile(const QString& path) {
    FileNames::makePrivateFolder(QFileInfo(path).path());
    // Made here rather than by SQLite for its permissions, which the log files inherit.
    const int file = ::open(QFile::encodeName(path), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0)
        return Opening::failed;
    ::fchmod(file, 0600);
    ::close(file);
    return hasDatabaseHeader(path) ? open(path) : Opening::failed;
}

void PreferencesFile::openInMemory(const QString& seedPath) {
    open(":memory:");
    if (!QFileInfo(seedPath).isFile())
        return;
    // Only an immutable database can be read in a folder where its log cannot be made.
    for (const char* mode : {"?mode=ro", "?immutable=1"}) {
        run("ATTACH ? AS stored", {QUrl::fromLocalFile(seedPath).toString(QUrl::FullyEncoded) + mode});
        const bool copied = run("INSERT INTO main.preferences SELECT * FROM stored.preferences").isActive();
        run("DETACH stored");
        if (copied)
            return;
    }
}
