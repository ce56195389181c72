#pragma once

#include "platform/SystemSounds.h"

#include <QObject>

/// Event sounds from the XDG sound theme, each decoded and played by a short-lived child process.
class ThemeSounds final : public SystemSounds {
public:
    void play(const QString& name) override;
    void beep() override;

private:
    void playEvent(const QString& event);

    QObject m_players;
};
