#pragma once

#include "platform/SystemProbe.h"

/// The batteries in a sysfs folder of power supplies, without those of mice, pens and the like.
namespace PowerSupplies {

/// Several batteries read as one, since the machine runs until all are empty.
QList<SystemProbe::PowerSource> sources(const QString& folder);
SystemProbe::BatteryWear wear(const QString& folder);

} // namespace PowerSupplies
