#pragma once

#include "platform/SystemSounds.h"

#include <QStringList>

// The sound services, recording what they are asked.

struct FakeSounds final : SystemSounds {
    void play(const QString& name) override { played << name; }
    void beep() override { ++beeps; }

    QStringList played;
    int beeps = 0;
};
