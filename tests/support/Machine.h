#pragma once

#include "support/Testing.h"

#include <QProcess>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// For tests that meet real files and programs.

/// What a shell script prints, trimmed. The test fails if the script does.
inline QString shellOutput(const QString& script, const QString& folder) {
    QProcess shell;
    shell.setWorkingDirectory(folder);
    shell.start("sh", {"-c", script});
    shell.waitForFinished(-1);
    EXPECT_EQ(shell.exitCode(), 0) << qPrintable(script) << '\n' << shell.readAllStandardError().constData();
    return QString::fromUtf8(shell.readAllStandardOutput()).trimmed();
}

inline void setModified(const QString& path, const QDateTime& date) {
    const timespec times[] = {{date.toSecsSinceEpoch(), 0}, {date.toSecsSinceEpoch(), 0}};
    EXPECT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path), times, 0), 0);
}

/// Sets an environment variable for as long as it lives.
class Variable {
public:
    Variable(const char* name, const QByteArray& value) : m_name(name), m_before(qgetenv(name)) {
        qputenv(name, value);
    }
    ~Variable() { qputenv(m_name, m_before); }

private:
    const char* m_name;
    QByteArray m_before;
};

/// While it lives, writing fails past a file's first kilobyte, here and in every program started from here.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        const rlimit limit{1024, m_before.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { ::setrlimit(RLIMIT_FSIZE, &m_before); }

private:
    rlimit m_before{};
};
