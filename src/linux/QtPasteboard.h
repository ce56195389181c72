#pragma once

#include "platform/Pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>

/// Writes to the clipboard through Qt.
class QtPasteboard final : public Pasteboard {
public:
    void copy(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
};
