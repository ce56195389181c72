/*
 * Passes dropped files to the nearby sharing and turns the outcome into the status and hint that
 * the view shows. A drop goes through `accept` to `send`, which sets both the status and whether
 * anything can send. `lookForSender` refreshes only the latter, through a coroutine.
 */
#include "tools/airdrop/AirDropTool.h"

#include "core/Assign.h"
#include "core/FileDrop.h"
#include "core/FileNames.h"
#include "platform/NearbySharing.h"

#include <QPointer>

AirDropTool::AirDropTool(NearbySharing& sharing)
    : IslandTool("airdrop", "AirDrop", "dot.radiowaves.left.and.right", "Files"), m_sharing(sharing) {}

bool AirDropTool::accept(const QList<QUrl>& urls) {
    const QStringList paths = FileDrop::localPaths(urls);
    if (!paths.isEmpty())
        send(paths);
    return !paths.isEmpty();
}

void AirDropTool::send(const QStringList& paths) {
    // One path is called by its file name, three are "3 files".
    const QString what =
        paths.size() == 1 ? FileNames::split(paths.first()).name : QString("%1 files").arg(paths.size());
    const NearbySharing::Outcome outcome = m_sharing.send(paths);
    switch (outcome) {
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
    // A sender that takes only one file still counts as one, so `oneFileOnly` leaves this true.
    m_canSend = outcome != NearbySharing::Outcome::noSender;
    emit changed();
}

// No code here clears the status, so after the first request it hides the general hints for good.
QString AirDropTool::hint() const {
    if (!m_status.isEmpty())
        return m_status;
    return m_canSend ? "Drag any file onto the notch or this box, then pick a nearby phone or computer."
                     : "AirDrop isn't available right now (no Bluetooth sender or KDE Connect is installed).";
}

void AirDropTool::lookForSender() {
    askForSender();
}

QCoro::Task<> AirDropTool::askForSender() {
    // The tool may be destroyed during the wait, so no member is touched afterwards until this has
    // been checked.
    const QPointer alive(this);
    const bool canSend = co_await m_sharing.hasSender();
    if (alive)
        setCanSend(canSend);
}

void AirDropTool::setCanSend(bool canSend) {
    if (assign(m_canSend, canSend))
        emit changed();
}
