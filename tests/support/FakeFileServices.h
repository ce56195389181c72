/*
 * Plays the file dialog and nearby sharing: the dialog logs the types it was offered and emits
 * nothing by itself, while sharing answers with the outcome the test has set.
 */
#pragma once

#include "platform/NearbySharing.h"
#include "platform/OpenPanel.h"

/// Stays open until the test emits `finished`.
struct FakeOpenPanel final : OpenPanel {
    void open(const QString&, const QStringList& mimeTypes) override { offers << mimeTypes; }

    QList<QStringList> offers;
};

struct FakeNearbySharing final : NearbySharing {
    Outcome send(const QStringList& paths) override {
        // Paths are logged only for a send that counts as started; with another outcome `requests`
        // stays as it was.
        if (outcome == Outcome::started)
            requests << paths;
        return outcome;
    }

    QCoro::Task<bool> hasSender() override { co_return installed; }

    Outcome outcome = Outcome::started;
    bool installed = true;
    QList<QStringList> requests;
};
