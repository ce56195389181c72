#include "linux/SharingPrograms.h"

#include "linux/Detached.h"

#include <QUrl>

// The paths are absolute, so none can be taken for an option.
bool SharingPrograms::send(const QStringList& paths) {
    if (Detached::start("bluetooth-sendto", paths) || Detached::start("blueman-sendto", paths))
        return true;
    // KDE Connect's device picker takes a single address.
    return paths.size() == 1 &&
           Detached::start("kdeconnect-handler",
                           {QUrl::fromLocalFile(paths.first()).toString(QUrl::FullyEncoded)});
}
