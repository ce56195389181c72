#pragma once

#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

/// The files among the addresses of a drop.
namespace FileDrop {

/// The path of a file on this machine, without a trailing slash; none for any other address.
std::optional<QString> localPath(const QUrl& url);

/// Those of all the local files, in order.
QStringList localPaths(const QList<QUrl>& urls);

/// Hands each local file to `handler`, in a list of its own. False when there is none.
bool load(const QList<QUrl>& urls, const std::function<void(const QStringList&)>& handler);

} // namespace FileDrop
