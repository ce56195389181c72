#include "tools/nowplaying/Artwork.h"

#include "platform/HttpClient.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QtConcurrentRun>

#include <QCoroFuture>

namespace {

constexpr qint64 mostBytes = 16 << 20;
constexpr qint64 mostPixels = 5000 * 5000;
constexpr QSize largestShown(416, 416);

QImage decode(QByteArray bytes) {
    // Told from the bytes, and only these: a vector format could take for ever to draw or name other files.
    static const QByteArrayList formats{"jpeg", "png", "webp", "gif", "bmp"};
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    if (bytes.size() > mostBytes || !formats.contains(reader.format()))
        return {};
    const QSize size = reader.size();
    if (size.isEmpty() || qint64(size.width()) * size.height() > mostPixels)
        return {};
    if (size.width() > largestShown.width() && size.height() > largestShown.height())
        reader.setScaledSize(size.scaled(largestShown, Qt::KeepAspectRatioByExpanding));
    return reader.read();
}

std::optional<QImage> decodeFile(const QString& path) {
    // Opening a pipe or a device might never end.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return decode(file.read(mostBytes + 1));
}

/// Players hand over a cover that is embedded in the track as "data:image/jpeg;base64,…".
QImage decodeInline(const QUrl& url) {
    return decode(QByteArray::fromBase64(url.path().section(u',', 1).toLatin1()));
}

} // namespace

bool Artwork::isAddress(const QUrl& url) {
    if (!url.isValid() || url.isRelative())
        return false;
    const QString scheme = url.scheme();
    if (scheme == "http" || scheme == "https")
        return !url.host().isEmpty();
    if (scheme == "file")
        return QFileInfo(url.toLocalFile()).isAbsolute();
    return scheme == "data";
}

QCoro::Task<std::optional<QImage>> Artwork::load(HttpClient& http, QUrl url) {
    if (url.isLocalFile())
        co_return co_await QtConcurrent::run(decodeFile, url.toLocalFile());
    if (url.scheme() == "data")
        co_return co_await QtConcurrent::run(decodeInline, url);
    const std::optional<QByteArray> bytes = co_await http.get(url);
    if (!bytes)
        co_return std::nullopt;
    co_return co_await QtConcurrent::run(decode, *bytes);
}
