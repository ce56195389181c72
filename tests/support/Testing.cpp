/*
 * Implements the shared helpers for dates, waiting, scratch files and the time zone. Files stay
 * inside the scratch folder when names are relative, and the zone is changed for the whole
 * process.
 */
#include "support/Testing.h"

#include <QTest>

#include <ctime>

QDateTime at(const QString& text) {
    // Text without an offset is read in the local zone of that moment, so a `LocalZone` alive at
    // the call affects the result. Malformed text gives an invalid date.
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

bool eventually(const std::function<bool()>& condition, std::chrono::seconds patience) {
    return QTest::qWaitFor(condition, int(patience.count() * 1000));
}

QString Scratch::write(const QString& name, const QByteArray& bytes) const {
    QFile file(path(name));
    // QFile does not create missing folders, so they have to be made before it opens.
    QDir().mkpath(QFileInfo(file).path());
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    return file.fileName();
}

QByteArray Scratch::read(const QString& name) const {
    QFile file(QDir(path()).filePath(name));
    // A file that cannot be opened reads as empty, just like an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

LocalZone::LocalZone(const char* identifier) {
    qputenv("TZ", identifier);
    // Makes the C library take up the changed variable.
    tzset();
}

LocalZone::~LocalZone() {
    // Goes back to UTC, which `main` sets, and not to the zone before; an outer `LocalZone` is
    // therefore not restored.
    qputenv("TZ", "UTC");
    tzset();
}
