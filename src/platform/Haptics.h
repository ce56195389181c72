#pragma once

/// Touch feedback from the pointing device.
class Haptics {
public:
    enum class Pattern { alignment, levelChange };

    virtual ~Haptics() = default;
    virtual void play(Pattern pattern) = 0;
};
