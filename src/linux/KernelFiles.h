#pragma once

#include <QDir>
#include <QFile>

#include <optional>

/// Reading the small files of procfs and sysfs.
namespace KernelFiles {

/// Trimmed; empty when it cannot be read.
inline QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ? file.readAll().trimmed() : QByteArray();
}

inline std::optional<qint64> number(const QString& path) {
    bool isNumber = false;
    const qint64 value = read(path).toLongLong(&isNumber);
    return isNumber ? std::optional(value) : std::nullopt;
}

/// The paths of the matching folders in a folder, by name, each ending in a slash.
inline QStringList folders(const QString& parent, const QString& pattern = "*") {
    QStringList paths = QDir(parent).entryList({pattern}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (QString& path : paths)
        path = parent + u'/' + path + u'/';
    return paths;
}

} // namespace KernelFiles
