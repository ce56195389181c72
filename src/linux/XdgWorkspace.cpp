/*
 * Finds the user's folders through QStandardPaths, hands addresses to xdg-open, asks the file
 * manager over D-Bus to show a file, and picks file icons from the icon theme. Opening and
 * revealing return nothing, so a failure does not reach the caller. A reveal that fails ends in
 * the same xdg-open helper as an ordinary open.
 */
#include "linux/XdgWorkspace.h"

#include "linux/Detached.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>
#include <QStandardPaths>

namespace {

void openWithDefaultApplication(const QUrl& url) {
    Detached::start("xdg-open", {url.toString(QUrl::FullyEncoded)});
}

} // namespace

XdgWorkspace::XdgWorkspace() {
    // Outside the large desktops Qt knows of no theme with icons for files.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == "hicolor")
        QIcon::setThemeName("Adwaita");
}

QString XdgWorkspace::supportFolder() {
    // The generic data location does not depend on the application's name. With XDG_DATA_HOME
    // unset this gives ~/.local/share/Tavrin.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Tavrin";
}

QString XdgWorkspace::folder(Folder folder) const {
    switch (folder) {
    case Folder::home:
        return QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    case Folder::desktop:
        return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    case Folder::downloads:
        return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    case Folder::pictures:
        return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    case Folder::support:
        break;
    }
    return supportFolder();
}

void XdgWorkspace::open(const QUrl& url) {
    openWithDefaultApplication(url);
}

void XdgWorkspace::reveal(const QString& path) {
    auto request =
        QDBusMessage::createMethodCall("org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                                       "org.freedesktop.FileManager1", "ShowItems");
    request << QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)} << QString();
    // Owned by the application object, as the answer may come after this call has returned;
    // `finish` therefore captures no `this`, and deletes the watcher itself.
    auto* call = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(request), qApp);
    const auto finish = [call, path] {
        // Without a file manager that can select it, its folder is the next best thing.
        if (call->isError())
            openWithDefaultApplication(QUrl::fromLocalFile(QFileInfo(path).path()));
        call->deleteLater();
    };
    // Without a session bus the call has already failed here, and the folder is opened at once.
    if (call->isFinished())
        finish();
    else
        QObject::connect(call, &QDBusPendingCallWatcher::finished, call, finish);
}

QIcon XdgWorkspace::fileIcon(const QString& path) const {
    // Comes first because the match below goes by name alone: a folder called "trip.png" would get
    // an image's icon.
    if (QFileInfo(path).isDir())
        return QIcon::fromTheme("folder");
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    // From the particular to the general: for a PNG, "image-png", then "image-x-generic".
    for (const QString& name : {type.iconName(), type.genericIconName()})
        if (QIcon::hasThemeIcon(name))
            return QIcon::fromTheme(name);
    return QIcon::fromTheme("text-x-generic");
}
