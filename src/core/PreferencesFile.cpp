#include "core/PreferencesFile.h"

#include "core/FileNames.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <fcntl.h>
#include <sqlite3.h>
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

constexpr int openFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
constexpr int busyMilliseconds = 250;

void checkpoint(const QString& path) {
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path), &database, openFlags, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(database, busyMilliseconds);
        sqlite3_exec(database, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr);
    }
    sqlite3_close_v2(database);
}

// As stored until now: a null text or bytes as NULL, a text as text, bytes as a blob.
int bind(sqlite3_stmt* statement, int index, const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return sqlite3_bind_null(statement, index);
    case QMetaType::Bool:
    case QMetaType::Int:
        return sqlite3_bind_int(statement, index, value.toInt());
    case QMetaType::LongLong:
        return sqlite3_bind_int64(statement, index, value.toLongLong());
    case QMetaType::Double:
        return sqlite3_bind_double(statement, index, value.toDouble());
    case QMetaType::QByteArray: {
        // The copy shares the caller's bytes, which outlive the statement: SQLite need not copy a note of
        // megabytes once more.
        const QByteArray bytes = value.toByteArray();
        return bytes.isNull() ? sqlite3_bind_null(statement, index)
                              : sqlite3_bind_blob64(statement, index, bytes.constData(),
                                                    quint64(bytes.size()), SQLITE_STATIC);
    }
    default: {
        const QString text = value.toString();
        return text.isNull() ? sqlite3_bind_null(statement, index)
                             : sqlite3_bind_text16(statement, index, text.utf16(), int(text.size() * 2),
                                                   SQLITE_TRANSIENT);
    }
    }
}

QVariant column(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(statement, index));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, index);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, index)),
                          sqlite3_column_bytes(statement, index));
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    default:
        return QString(static_cast<const QChar*>(sqlite3_column_text16(statement, index)),
                       sqlite3_column_bytes16(statement, index) / 2);
    }
}

bool hasDatabaseHeader(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && (file.size() == 0 || file.read(15) == "SQLite format 3");
}

} // namespace

PreferencesFile::PreferencesFile(const QString& path) {
    Opening opening = path.isEmpty() ? Opening::busy : openFile(path);
    if (opening == Opening::failed && setAside(path))
        opening = openFile(path);
    // A run that could not read the file must never write to it: it would replace what it has not seen.
    if (opening != Opening::opened && openInMemory(path))
        m_awaitedPath = path;
}

PreferencesFile::~PreferencesFile() {
    m_checkpoint = {}; // waits for it
    close();
}

PreferencesFile::Result PreferencesFile::run(const char* statement, const QVariantList& values) const {
    if (!m_database)
        return {.error = SQLITE_MISUSE};
    sqlite3_stmt* prepared = nullptr;
    int code = sqlite3_prepare_v2(m_database, statement, -1, &prepared, nullptr);
    for (int index = 0; code == SQLITE_OK && index < values.size(); ++index)
        code = bind(prepared, index + 1, values[index]);
    Result result;
    if (code == SQLITE_OK)
        code = sqlite3_step(prepared);
    if (code == SQLITE_ROW)
        for (int index = 0; index < sqlite3_column_count(prepared); ++index)
            result.row << column(prepared, index);
    result.isActive = code == SQLITE_ROW || code == SQLITE_DONE;
    result.error = result.isActive ? SQLITE_OK : code & 0xFF;
    sqlite3_finalize(prepared);
    return result;
}

bool PreferencesFile::prepareToWrite() {
    if (m_awaitedPath.isEmpty())
        return true;
    if (openFile(m_awaitedPath) == Opening::opened)
        m_awaitedPath.clear();
    else if (!m_database)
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
    m_checkpoint = std::async(std::launch::async, checkpoint, m_name);
}

void PreferencesFile::close() {
    sqlite3_close_v2(m_database);
    m_database = nullptr;
}

PreferencesFile::Opening PreferencesFile::open(const QString& name) {
    close();
    m_name = name;
    if (sqlite3_open_v2(QFile::encodeName(name), &m_database, openFlags, nullptr) != SQLITE_OK) {
        close();
        return Opening::failed;
    }
    sqlite3_busy_timeout(m_database, busyMilliseconds);

    // All notes are one value, written at every keystroke: large pages keep that to few system calls.
    for (const char* statement :
         {"PRAGMA page_size = 32768", "PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL",
          "PRAGMA wal_autocheckpoint = 0", "PRAGMA secure_delete = FAST",
          "PRAGMA journal_size_limit = 8388608",
          "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)",
          "SELECT count(key), count(kind), count(value) FROM preferences"}) {
        const int code = run(statement).error;
        if (code == SQLITE_OK)
            continue;
        close();
        // A lock, a failing disk or a full one says nothing against the file itself.
        return code == SQLITE_BUSY || code == SQLITE_LOCKED || code == SQLITE_IOERR || code == SQLITE_FULL
                   ? Opening::busy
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
        const bool copied = run("INSERT INTO main.preferences SELECT * FROM stored.preferences").isActive;
        run("DETACH stored");
        if (copied)
            return true;
    }
    return false;
}
