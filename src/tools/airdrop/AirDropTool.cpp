#include "tools/airdrop/AirDropTool.h"

#include "core/FileDrop.h"
#include "core/FileNames.h"
#include "platform/NearbySharing.h"

AirDropTool::AirDropTool(NearbySharing& sharing)
    : IslandTool("airdrop", "AirDrop", "dot.radiowaves.left.and.right", "Files"), m_sharing(sharing) {}

bool AirDropTool::accept(const QList<QUrl>& urls) {
    const QStringList paths = FileDrop::localPaths(urls);
    if (!paths.isEmpty())
        send(paths);
    return !paths.isEmpty();
}

void AirDropTool::send(const QStringList& paths) {
    const QString what =
        paths.size() == 1 ? FileNames::split(paths.first()).name : QString("%1 files").arg(paths.size());
    switch (m_sharing.send(paths)) {
    case NearbySharing::Outcome::started:
        m_status = "Choose who to send " + what + " to";
        break;
    case NearbySharing::Outcome::noSender:
        m_status = "AirDrop isn't available right now (no Bluetooth sender or KDE Connect is installed)";
        break;
    case NearbySharing::Outcome::oneFileOnly:
        m_status = "AirDrop isn't available right now (KDE Connect sends one file at a time)";
        break;
    }
    emit changed();
}
