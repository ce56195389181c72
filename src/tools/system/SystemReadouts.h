#pragma once

#include <QVariantMap>

class SystemTool;

/// The system engine's figures as its pages write them. Each map has the members "battery", "processor",
/// "memory", "network" and "disk", and each of those a label, a value, a detail (or an empty one), a colour,
/// and a fraction if it has a bar.
namespace SystemReadouts {

/// For the tiles of the system page.
QVariantMap tiles(const SystemTool& system);
/// For the pages of one statistic, which also show a symbol.
QVariantMap statistics(const SystemTool& system);

QString rate(double bytesPerSecond);
QString percent(double fraction);

} // namespace SystemReadouts
