/*
 * Reads the folders of power supplies and sums their batteries up as one source, or gives the wear
 * of the first battery. sources() and wear() both start from list(), which sorts the supplies, and
 * read their figures through amount(), which picks the energy or charge files for each battery. A
 * figure that cannot be read is an empty optional, so it is passed over, replaced or handed on as
 * empty.
 */
#include "linux/PowerSupplies.h"

#include "linux/KernelFiles.h"

using KernelFiles::number;

namespace {

struct Supplies {
    QStringList batteries;
    bool isPluggedIn = false;
};

Supplies list(const QString& folder) {
    Supplies supplies;
    for (const QString& supply : KernelFiles::folders(folder)) {
        // Batteries of mice, headsets and the like do not power the machine.
        if (KernelFiles::read(supply + "scope") == "Device")
            continue;
        // A missing "online" counts as unplugged, but a battery without "present" counts as there,
        // since an empty optional differs from 0.
        if (KernelFiles::read(supply + "type") != "Battery")
            supplies.isPluggedIn |= number(supply + "online") > 0;
        else if (number(supply + "present") != 0)
            supplies.batteries << supply;
    }
    return supplies;
}

/// A battery counts either energy or charge.
bool countsEnergy(const QString& battery) {
    return QFile::exists(battery + "energy_full");
}

std::optional<qint64> amount(const QString& battery, const char* which) {
    return number(battery + (countsEnergy(battery) ? "energy_" : "charge_") + which);
}

} // namespace

QList<SystemProbe::PowerSource> PowerSupplies::sources(const QString& folder) {
    const Supplies supplies = list(folder);
    if (supplies.batteries.isEmpty())
        return {};

    SystemProbe::PowerSource source;
    qint64 now = 0, full = 0, drain = 0;
    bool isDischarging = false, isResting = false;
    for (const QString& battery : supplies.batteries) {
        const QByteArray status = KernelFiles::read(battery + "status");
        source.isCharging |= status == "Charging";
        isDischarging |= status == "Discharging";
        isResting |= status == "Full" || status == "Not charging";
        if (const auto left = amount(battery, "now"), most = amount(battery, "full"); left && most) {
            now += std::min(*left, *most); // some report their design capacity when they are full
            full += *most;
            drain +=
                qAbs(number(battery + (countsEnergy(battery) ? "power_now" : "current_now")).value_or(0));
        }
    }
    // With no supply online, a battery that charges or rests while none discharges still shows
    // that power comes in.
    source.onPower = supplies.isPluggedIn || (!isDischarging && (source.isCharging || isResting));
    // Without usable amounts the first battery's percentage stands in, out of 100.
    source.currentCapacity = full > 0 ? now : number(supplies.batteries.first() + "capacity");
    source.maxCapacity = full > 0 ? full : 100;
    // Amount over drain gives hours, hence the 60: 30000000 left at a drain of 10000000 makes 180
    // minutes.
    if (isDischarging && drain > 0)
        source.minutesToEmpty = now * 60 / drain;
    return {source};
}

SystemProbe::BatteryWear PowerSupplies::wear(const QString& folder) {
    const QString battery = list(folder).batteries.value(0);
    if (battery.isEmpty())
        return {};
    const auto inThousands = [&](const char* which) {
        // The kernel counts in millionths, so 57000000 becomes 57000 thousandths.
        const auto value = amount(battery, which);
        return value ? std::optional(*value / 1000) : std::nullopt;
    };
    // Firmware that does not count cycles says 0 or -1.
    const auto cycles = number(battery + "cycle_count");
    return {cycles > 0 ? cycles : std::nullopt, inThousands("full_design"), inThousands("full")};
}
