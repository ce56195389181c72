#include "tools/system/StatsReadouts.h"

#include "core/Numbers.h"
#include "tools/system/StatsTool.h"
#include "tools/system/SystemReadouts.h"

using SystemReadouts::rate;

namespace {

QVariantMap ring(const QString& label, double fraction) {
    const qint64 percent = Numbers::rounded(std::clamp(fraction, 0.0, 1.0) * 100);
    return {{"id", label},
            {"arc", std::clamp(fraction, 0.001, 1.0)},
            {"percent", QString::number(percent)},
            {"isHigh", percent >= 90},
            {"spoken", QString("%1%2 %3 percent").arg(label.left(1), label.mid(1).toLower()).arg(percent)}};
}

QString thermalText(SystemProbe::ThermalState state) {
    return QStringList{"Running cool", "A little warm", "Hot · close heavy apps", "Very hot"}.value(
        int(state));
}

QVariantMap processor(const StatsTool& tool) {
    const SystemTool& system = tool.engine();
    const auto bytes = [](double count) { return Numbers::byteCount(Numbers::truncated(count)); };
    QVariantList apps;
    for (const StatsTool::BusyApp& app : tool.busyApps())
        apps << QVariantMap{{"id", app.id},
                            {"name", app.name},
                            {"share", QString::asprintf("%.0f%%", app.cpu)},
                            {"icon", app.icon}};
    return {{"load", SystemReadouts::percent(system.cpu())},
            {"history", QVariant::fromValue(system.cpuHistory())},
            {"memory", "Memory " + bytes(system.memoryUsed()) + " of " + bytes(system.memoryTotal())},
            {"thermal", thermalText(tool.thermalState())},
            {"apps", apps}};
}

QVariantMap network(const SystemTool& system) {
    double maximum = 1024;
    for (const double value : system.downHistory())
        maximum = std::max(maximum, value);
    return {{"down", "↓ " + rate(system.downPerSecond())},
            {"up", "↑ " + rate(system.upPerSecond())},
            {"history", QVariant::fromValue(system.downHistory())},
            {"maximum", maximum},
            {"peak", "Peak " + rate(system.peakDown())}};
}

QString batteryNote(const SystemStats::Battery& battery) {
    if (battery.isCharging)
        return "Charging";
    if (battery.onPower)
        return "Fully charged or on hold";
    if (!battery.minutesLeft)
        return "On battery";
    return QString("%1h %2m left").arg(*battery.minutesLeft / 60).arg(*battery.minutesLeft % 60);
}

QVariantMap battery(const StatsTool& tool) {
    const auto& battery = tool.engine().battery();
    const auto fact = [](const QString& label, const QString& value) {
        return QVariantMap{{"id", label}, {"value", value}};
    };
    return {
        {"isPresent", battery.has_value()},
        {"percent", battery ? QString::number(battery->percent) : QString()},
        {"note", battery ? batteryNote(*battery) : "On power adapter"},
        {"facts", QVariantList{fact("HEALTH", tool.health() ? QString::number(*tool.health()) + u'%' : "—"),
                               fact("CYCLES", tool.cycles() ? QString::number(*tool.cycles()) : "—"),
                               fact("POWER", !battery || battery->onPower ? "Adapter" : "Battery"),
                               fact("ON FOR", tool.uptimeText())}}};
}

QVariantMap devices(const StatsTool& tool) {
    constexpr qsizetype mostRows = 4;
    QVariantList rows;
    for (const StatsTool::Device& device : tool.devices().mid(0, mostRows))
        rows << QVariantMap{{"id", device.name}, {"battery", device.battery}};
    return {{"rows", rows},
            {"note", !tool.devicesChecked() ? "Checking…"
                     : rows.isEmpty()       ? "No Bluetooth devices connected."
                                            : ""}};
}

} // namespace

QVariantMap StatsReadouts::page(const StatsTool& tool) {
    const SystemTool& system = tool.engine();
    return {
        {"rings", QVariantList{ring("CPU", system.cpu()), ring("MEMORY", system.memoryFraction().value_or(0)),
                               ring("DISK", system.diskFraction().value_or(0))}},
        {"processor", processor(tool)},
        {"network", network(system)},
        {"battery", battery(tool)},
        {"devices", devices(tool)}};
}
