#pragma once

#include "platform/NearbySharing.h"

/// Hands files to the first installed of the desktops' Bluetooth senders, or to KDE Connect.
class SharingPrograms final : public NearbySharing {
public:
    Outcome send(const QStringList& paths) override;
    QCoro::Task<bool> hasSender() override;
};
