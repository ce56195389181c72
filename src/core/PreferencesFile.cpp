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

void checkpoint(const QString& connection, const QString& path) {
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connection);
        database.setDatabaseName(path);
        if (database.open())
            QSqlQuery(database).exec("PRAGMA wal_checkpoint(PASSIVE)");
    }
    QSqlDatabase::removeDatabase(connection);
}

bool hasDatabaseHeader(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && (file.size() == 0 || file.read(15) == "SQLite format 3");
}

} // namespace

PreferencesFile::PreferencesFile(const QString& path)
    : m_connection(QString("preferences-%1").arg(quintptr(this))) {
    QSqlDatabase::addDatabase("QSQLITE", m_connection)
        .setConnectOptions("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=250");
    Opening opening = path.isEmpty() ? Opening::busy : openFile(path);
    if (opening == Opening::failed && setAside(path))
        opening = openFile(path);
    // A run that could not read the file must never write to it: it would replace what it has not seen.
    if (opening != Opening::opened && openInMemory(path))
        m_awaitedPath = path;
}

PreferencesFile::~PreferencesFile() {
    m_checkpoint = {}; // waits for it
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

bool PreferencesFile::prepareToWrite() {
    if (m_awaitedPath.isEmpty())
        return true;
    if (openFile(m_awaitedPath) == Opening::opened)
        m_awaitedPath.clear();
    else if (!QSqlDatabase::database(m_connection, false).isOpen())
        openInMemory(m_awaitedPath);
    return m_awaitedPath.isEmpty();
}

void PreferencesFile::didWrite(qsizetype bytes) {
    constexpr qsizetype pageBytes = 32768, mostLoggedBytes = 4 << 20;
    m_loggedBytes += bytes + pageBytes;
    const bool isBusy =
        m_checkpoint.valid() && m_checkpoint.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    if (m_loggedBytes < mostLoggedBytes || isBusy)
        return;
    m_loggedBytes = 0;
    m_checkpoint = std::async(std::launch::async, checkpoint, m_connection + "-checkpoint",
                              QSqlDatabase::database(m_connection, false).databaseName());
}

PreferencesFile::Opening PreferencesFile::open(const QString& name) {
    QSqlDatabase database = QSqlDatabase::database(m_connection, false);
    database.close();
    database.setDatabaseName(name);
    if (!database.open())
        return Opening::failed;

    // All notes are one value, written at every keystroke: large pages keep that to few system calls.
    for (const char* statement :
         {"PRAGMA page_size = 32768", "PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL",
          "PRAGMA wal_autocheckpoint = 0", "PRAGMA secure_delete = FAST",
          "PRAGMA journal_size_limit = 8388608",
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

bool PreferencesFile::openInMemory(const QString& seedPath) {
    open(":memory:");
    if (!QFileInfo(seedPath).isFile())
        return true;
    // Only an immutable database can be read in a folder where its log cannot be made.
    for (const char* mode : {"?mode=ro", "?immutable=1"}) {
        run("ATTACH ? AS stored", {QUrl::fromLocalFile(seedPath).toString(QUrl::FullyEncoded) + mode});
        const bool copied = run("INSERT INTO main.preferences SELECT * FROM stored.preferences").isActive();
        run("DETACH stored");
        if (copied)
            return true;
    }
    return false;
}
