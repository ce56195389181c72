#pragma once

#include "platform/Haptics.h"

/// Linux desktops offer no touch feedback.
class NoHaptics final : public Haptics {
public:
    void play(Pattern) override {}
};
