#pragma once

#include "platform/Bluetooth.h"

/// The devices that BlueZ knows. It reports one battery level for a device, never one for each ear.
class BlueZ final : public Bluetooth {
public:
    QCoro::Task<QList<Device>> connectedDevices() override;
};
