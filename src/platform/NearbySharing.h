#pragma once

#include <QStringList>

/// The desktop's way of sending files to a device nearby.
class NearbySharing {
public:
    virtual ~NearbySharing() = default;
    /// Brings up the window in which the user picks a device. False when there is none for these files.
    virtual bool send(const QStringList& paths) = 0;
};
