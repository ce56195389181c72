#include "linux/SharingPrograms.h"

#include "linux/Detached.h"

#include <QUrl>

// The paths are absolute, so none can be taken for an option.
NearbySharing::Outcome SharingPrograms::send(const QStringList& paths) {
    if (Detached::start("bluetooth-sendto", paths) || Detached::start("blueman-sendto", paths))
        return Outcome::started;
    constexpr auto kdeConnect = "kdeconnect-handler";
    if (QStandardPaths::findExecutable(kdeConnect).isEmpty())
        return Outcome::noSender;
    // KDE Connect's device picker takes a single address.
    if (paths.size() != 1)
        return Outcome::oneFileOnly;
    return Detached::start(kdeConnect, {QUrl::fromLocalFile(paths.first()).toString(QUrl::FullyEncoded)})
               ? Outcome::started
               : Outcome::noSender;
}
