#pragma once

#include <QList>
#include <QString>

#include <QCoroTask>

#include <optional>

/// The machine's Bluetooth devices.
class Bluetooth {
public:
    /// Battery levels are texts such as "80%".
    struct Device {
        QString name;
        std::optional<QString> mainLevel;
        std::optional<QString> leftLevel;
        std::optional<QString> rightLevel;
        std::optional<QString> caseLevel;
    };

    virtual ~Bluetooth() = default;

    /// Of every controller in turn; empty on any failure. It always ends.
    virtual QCoro::Task<QList<Device>> connectedDevices() = 0;
};
