#pragma once

#include <QString>

#include <memory>

/// The screen saver and the display's sleep.
class DisplaySleep {
public:
    /// Holds them off until it is destroyed or the process ends.
    struct Assertion {
        virtual ~Assertion() = default;
    };

    virtual ~DisplaySleep() = default;

    /// Null when the desktop refuses.
    virtual std::unique_ptr<Assertion> prevent(const QString& reason) = 0;
};
