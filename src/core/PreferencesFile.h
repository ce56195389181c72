#pragma once

#include <QString>
#include <QVariantList>

#include <future>

struct sqlite3;

/// The SQLite database behind `Preferences`. It always ends up open, in memory if nothing else works.
class PreferencesFile {
public:
    /// What a statement gave.
    struct Result {
        /// Whether it ran to its end, or to its first row.
        bool isActive = false;
        /// SQLite's code for what went wrong, without its detail.
        int error = 0;
        /// Its first row; empty if it had none.
        QVariantList row;
    };

    /// An empty path asks for memory.
    explicit PreferencesFile(const QString& path);
    ~PreferencesFile();
    Q_DISABLE_COPY_MOVE(PreferencesFile)

    Result run(const char* statement, const QVariantList& values = {}) const;
    /// False while a copy in memory stands in for a file that still cannot be opened.
    bool prepareToWrite();
    /// Moves the log into the file once it has grown. That waits for the disk, so another thread does it.
    void didWrite(qsizetype bytes);

private:
    enum class Opening { opened, busy, failed };

    Opening open(const QString& name);
    Opening openFile(const QString& path);
    /// Whether it got all that the file holds.
    bool openInMemory(const QString& seedPath);
    void close();

    sqlite3* m_database = nullptr;
    QString m_name;
    /// The file that the copy in memory stands in for, if any.
    QString m_awaitedPath;
    qsizetype m_loggedBytes = 0;
    std::future<void> m_checkpoint;
};
