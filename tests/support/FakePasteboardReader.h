#pragma once

#include "platform/PasteboardReader.h"

/// A clipboard whose owner answers at once.
struct FakePasteboardReader final : PasteboardReader {
    void put(const QString& copied, const QStringList& marks = {}) {
        text = copied;
        types = marks;
        ++changes;
    }

    qint64 changeCount() const override { return changes; }
    void requestTypes() override { emit typesRead(types); }
    void requestText() override {
        ++textRequests;
        emit textRead(text);
    }

    QString text;
    QStringList types;
    qint64 changes = 0;
    int textRequests = 0;
};
