#pragma once

#include <QStringList>

#include <QCoroTask>

/// The desktop's way of sending files to a device nearby.
class NearbySharing {
public:
    enum class Outcome {
        /// The window in which the user picks a device is up.
        started,
        /// Nothing that sends files to a device is installed.
        noSender,
        /// The only sender takes one file at a time.
        oneFileOnly,
    };

    virtual ~NearbySharing() = default;
    virtual Outcome send(const QStringList& paths) = 0;
    /// Whether anything is installed that `send` can hand files to. It looks on the disk, on another thread.
    virtual QCoro::Task<bool> hasSender() = 0;
};
