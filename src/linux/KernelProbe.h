#pragma once

#include "platform/SystemProbe.h"

/// Reads the machine's figures from procfs and sysfs.
class KernelProbe final : public SystemProbe {
public:
    /// `root` is the folder that holds both, without a slash at its end.
    explicit KernelProbe(QString root = {}) : m_root(std::move(root)) {}

    QList<PowerSource> powerSources() const override;
    BatteryWear batteryWear() const override;
    std::optional<ProcessorTicks> processorTicks() const override;
    std::optional<Memory> memory() const override;
    QHash<QString, InterfaceBytes> interfaces() const override;
    std::optional<Disk> disk() const override;
    ThermalState thermalState() const override;
    double uptimeSeconds() const override;
    QCoro::Task<QHash<qint32, double>> processLoads(QList<qint32> processIDs) const override;

private:
    const QString m_root;
};
