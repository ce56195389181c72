/*
 * Turns the probe's raw readings into plain values and keeps nothing between calls, so working out
 * rates is left to the caller.
 */
#include "tools/system/SystemStats.h"

#include "core/Numbers.h"

std::optional<SystemStats::Battery> SystemStats::battery() const {
    // The first source with a known charge and a maximum above zero is taken, so the division
    // never meets a zero: 41 of 50 gives 82.
    for (const SystemProbe::PowerSource& source : m_probe.powerSources())
        if (source.currentCapacity && source.maxCapacity > 0)
            return Battery{
                Numbers::rounded(double(*source.currentCapacity) / double(*source.maxCapacity) * 100),
                source.isCharging, source.onPower,
                source.minutesToEmpty > 0 ? source.minutesToEmpty : std::nullopt};
    return std::nullopt;
}

std::optional<SystemStats::CPUTicks> SystemStats::cpuTicks() const {
    const auto ticks = m_probe.processorTicks();
    if (!ticks)
        return std::nullopt;
    // Nice time counts as busy too, so total less busy is the idle time alone.
    const double busy = ticks->system + ticks->user + ticks->nice;
    return CPUTicks{busy, busy + ticks->idle};
}

QHash<QString, SystemStats::InterfaceBytes> SystemStats::interfaceBytes() const {
    auto interfaces = m_probe.interfaces();
    interfaces.removeIf([](decltype(interfaces)::iterator entry) { return entry.key().startsWith(u"lo"); });
    return interfaces;
}
