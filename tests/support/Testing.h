#pragma once

#include <QDateTime>
#include <QTemporaryDir>

#include <QCoroTask>

#include <gmock/gmock.h>

#include <functional>

// What every test needs.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << testing::PrintToString(bytes.toStdString());
}

inline void PrintTo(const QDateTime& date, std::ostream* out) {
    *out << date.toString(Qt::ISODateWithMs).toStdString();
}

/// A local time written as "2026-03-10 09:30" or "2026-03-10 09:30:15".
QDateTime at(const QString& text);

/// Runs the event loop until the condition holds; false when it never does.
[[nodiscard]] bool eventually(const std::function<bool()>& condition,
                              std::chrono::seconds patience = std::chrono::seconds(30));

/// Runs the event loop until the task has its result.
template <class T>
T resultOf(QCoro::Task<T> task) {
    return QCoro::waitFor(std::move(task));
}

/// A temporary folder that goes away with the test.
class Scratch {
public:
    QString path(const QString& name = {}) const {
        return name.isEmpty() ? m_folder.path() : m_folder.filePath(name);
    }
    /// Makes the file, and the folders above it, and gives its path.
    QString write(const QString& name, const QByteArray& bytes = {}) const;
    QByteArray read(const QString& name) const;

private:
    QTemporaryDir m_folder;
};

/// Sets the local time zone for as long as it lives.
class LocalZone {
public:
    explicit LocalZone(const char* identifier);
    ~LocalZone();
};
