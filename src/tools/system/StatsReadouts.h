#pragma once

#include <QVariantMap>

class StatsTool;

/// Everything that the Stats page shows, as it is written there.
namespace StatsReadouts {

/// The members "rings", "processor", "network", "battery" and "devices", one for each part of the page.
QVariantMap page(const StatsTool& tool);

} // namespace StatsReadouts
