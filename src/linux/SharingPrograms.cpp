#include "linux/SharingPrograms.h"

#include "linux/Detached.h"

#include <QUrl>
#include <QtConcurrentRun>

#include <QCoroFuture>

#include <algorithm>
#include <array>

namespace {

/// In the order in which they are tried.
constexpr std::array bluetoothSenders{"bluetooth-sendto", "blueman-sendto"};
constexpr auto kdeConnect = "kdeconnect-handler";

bool isInstalled(const char* program) {
    return !QStandardPaths::findExecutable(program).isEmpty();
}

} // namespace

// The paths are absolute, so none can be taken for an option.
NearbySharing::Outcome SharingPrograms::send(const QStringList& paths) {
    if (std::ranges::any_of(bluetoothSenders,
                            [&](const char* sender) { return Detached::start(sender, paths); }))
        return Outcome::started;
    if (!isInstalled(kdeConnect))
        return Outcome::noSender;
    // KDE Connect's device picker takes a single address.
    if (paths.size() != 1)
        return Outcome::oneFileOnly;
    return Detached::start(kdeConnect, {QUrl::fromLocalFile(paths.first()).toString(QUrl::FullyEncoded)})
               ? Outcome::started
               : Outcome::noSender;
}

QCoro::Task<bool> SharingPrograms::hasSender() {
    co_return co_await QtConcurrent::run(
        [] { return std::ranges::any_of(bluetoothSenders, isInstalled) || isInstalled(kdeConnect); });
}
