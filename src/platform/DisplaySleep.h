#pragma once

#include <QString>

#include <functional>
#include <memory>

/// The screen saver and the display's sleep.
class DisplaySleep {
public:
    /// Holds them off until it is destroyed or the process ends.
    struct Assertion {
        /// The desktop may answer later, and may drop a hold that it granted.
        enum class State { asked, held, refused };

        virtual ~Assertion() = default;
        virtual State state() const = 0;

        /// Told once the state moves on, which it does at most twice. The listener may destroy the assertion.
        std::function<void()> changed;
    };

    virtual ~DisplaySleep() = default;

    /// Null when the desktop refuses at once.
    virtual std::unique_ptr<Assertion> prevent(const QString& reason) = 0;
};
