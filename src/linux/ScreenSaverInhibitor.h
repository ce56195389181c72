#pragma once

#include "platform/DisplaySleep.h"

/// Holds off both the desktop's screen saver, where there is one, and the X server's own.
class ScreenSaverInhibitor final : public DisplaySleep {
public:
    std::unique_ptr<Assertion> prevent(const QString& reason) override;
};
