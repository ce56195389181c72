#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <QCoroTask>

#include <optional>

/// The machine's counters and gauges as it reports them. What cannot be read is none, or empty.
class SystemProbe {
public:
    /// One of the machine's own batteries. The capacities share a unit.
    struct PowerSource {
        std::optional<qint64> currentCapacity;
        std::optional<qint64> maxCapacity;
        bool isCharging = false;
        bool onPower = false;
        std::optional<qint64> minutesToEmpty;
    };
    /// In mAh or mWh.
    struct BatteryWear {
        std::optional<qint64> cycleCount;
        std::optional<qint64> designCapacity;
        std::optional<qint64> maxCapacity;
    };
    struct ProcessorTicks {
        double user = 0;
        double system = 0;
        double idle = 0;
        double nice = 0;
    };
    struct Memory {
        double used = 0;
        double total = 0;
    };
    /// The counters wrap.
    struct InterfaceBytes {
        quint32 received = 0;
        quint32 sent = 0;
    };
    struct Disk {
        qint64 free = 0;
        qint64 total = 0;
    };
    enum class ThermalState { nominal, fair, serious, critical, unknown };

    virtual ~SystemProbe() = default;

    virtual QList<PowerSource> powerSources() const = 0;
    virtual BatteryWear batteryWear() const = 0;
    virtual std::optional<ProcessorTicks> processorTicks() const = 0;
    virtual std::optional<Memory> memory() const = 0;
    /// By a key that begins with the name, without those whose traffic also passes through another.
    virtual QHash<QString, InterfaceBytes> interfaces() const = 0;
    virtual std::optional<Disk> disk() const = 0;
    virtual ThermalState thermalState() const = 0;
    virtual double uptimeSeconds() const = 0;

    /// The present load of each of these processes, in percent of one processor. A process that descends from
    /// them counts to the nearest.
    virtual QCoro::Task<QHash<qint32, double>> processLoads(QList<qint32> processIDs) const = 0;
};
