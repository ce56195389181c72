/*
 * Reduces the addresses of a drop to cleaned absolute paths on this machine; `localPaths` collects
 * what `load` hands out, and `load` puts each address through `localPath`.
 */
#include "core/FileDrop.h"

#include <QDir>
#include <QSysInfo>

namespace FileDrop {

std::optional<QString> localPath(const QUrl& url) {
    // Some programs name the machine in the address of a local file.
    const QString host = url.host();
    // QUrl keeps hosts in lower case, so the machine's name is lowered to match.
    const bool here = host.isEmpty() || host == "localhost" || host == QSysInfo::machineHostName().toLower();
    const QString path = url.path();
    // `path` is decoded, so "%00" has become a null character, which would cut the name short in
    // system calls.
    if (!url.isLocalFile() || !here || !path.startsWith(u'/') || path.contains(QChar::Null))
        return std::nullopt;
    return QDir::cleanPath(path);
}

QStringList localPaths(const QList<QUrl>& urls) {
    QStringList paths;
    load(urls, [&](const QStringList& loaded) { paths += loaded; });
    return paths;
}

bool load(const QList<QUrl>& urls, const std::function<void(const QStringList&)>& handler) {
    bool any = false;
    for (const QUrl& url : urls) {
        if (const auto path = localPath(url)) {
            handler({*path});
            any = true;
        }
    }
    return any;
}

} // namespace FileDrop
