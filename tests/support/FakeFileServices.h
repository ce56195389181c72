#pragma once

#include "platform/NearbySharing.h"
#include "platform/OpenPanel.h"

/// Stays open until the test emits `finished`.
struct FakeOpenPanel final : OpenPanel {
    void open(const QString&, const QStringList& mimeTypes) override { offers << mimeTypes; }

    QList<QStringList> offers;
};

struct FakeNearbySharing final : NearbySharing {
    bool send(const QStringList& paths) override {
        if (isAvailable)
            requests << paths;
        return isAvailable;
    }

    bool isAvailable = true;
    QList<QStringList> requests;
};
