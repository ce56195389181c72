#pragma once

#include "platform/DisplaySleep.h"
#include "platform/SystemProbe.h"

/// The samplers of the system monitor: each asks the machine afresh and gives a plain value, or none.
class SystemStats {
public:
    struct Battery {
        qint64 percent = 0;
        bool isCharging = false;
        bool onPower = false;
        std::optional<qint64> minutesLeft;

        bool isNearlyEmpty() const { return percent <= 15; }
        bool operator==(const Battery&) const = default;
    };
    /// Only differences between two readings mean anything.
    struct CPUTicks {
        double busy = 0;
        double total = 0;
    };
    using InterfaceBytes = SystemProbe::InterfaceBytes;

    SystemStats(const SystemProbe& probe, DisplaySleep& sleep) : m_probe(probe), m_sleep(sleep) {}

    std::optional<Battery> battery() const;
    std::optional<CPUTicks> cpuTicks() const;
    std::optional<SystemProbe::Memory> memory() const { return m_probe.memory(); }
    /// Without the loopback interfaces.
    QHash<QString, InterfaceBytes> interfaceBytes() const;
    std::optional<SystemProbe::Disk> disk() const { return m_probe.disk(); }
    std::unique_ptr<DisplaySleep::Assertion> preventSleep() const {
        return m_sleep.prevent("Tavrin: Keep awake");
    }

private:
    const SystemProbe& m_probe;
    DisplaySleep& m_sleep;
};
