#pragma once

#include <QString>

/// The desktop's short event sounds. One that cannot be found or played is simply not heard.
class SystemSounds {
public:
    virtual ~SystemSounds() = default;

    /// "Glass" for something that has ended, "Tink" for a gentle reminder.
    virtual void play(const QString& name) = 0;
    /// The alert for something that could not be done.
    virtual void beep() = 0;
};
