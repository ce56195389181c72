#pragma once

#include <QSqlQuery>
#include <QString>

/// The SQLite database behind `Preferences`. It always ends up open, in memory if nothing else works.
class PreferencesFile {
public:
    /// An empty path asks for memory.
    explicit PreferencesFile(const QString& path);
    ~PreferencesFile();
    Q_DISABLE_COPY_MOVE(PreferencesFile)

    QSqlQuery run(const QString& statement, const QVariantList& values = {}) const;

private:
    enum class Opening { opened, busy, failed };

    Opening open(const QString& name);
    Opening openFile(const QString& path);
    void openInMemory(const QString& seedPath);

    const QString m_connection;
};
