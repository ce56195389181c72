#pragma once

#include <QImage>
#include <QUrl>

#include <QCoroTask>

#include <optional>

class HttpClient;

/// A track's picture, from the web, a local file or the address itself.
namespace Artwork {

/// Whether `load` can fetch from it: an absolute web, file or inline address. Players hand over names such as
/// "cover.jpg" too, which `QUrl` takes for valid relative addresses.
bool isAddress(const QUrl& url);

/// None when nothing could be fetched; a null image when what came is no picture, or too large a one. Reading
/// and decoding stay off the main thread, and the picture is no larger than a view can use.
QCoro::Task<std::optional<QImage>> load(HttpClient& http, QUrl url);

} // namespace Artwork
