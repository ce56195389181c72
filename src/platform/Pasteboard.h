#pragma once

#include <QString>

/// The desktop's clipboard, for writing.
class Pasteboard {
public:
    virtual ~Pasteboard() = default;
    /// Replaces its contents with plain text.
    virtual void copy(const QString& text) = 0;
};
