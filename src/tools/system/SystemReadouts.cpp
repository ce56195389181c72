#include "tools/system/SystemReadouts.h"

#include "core/Numbers.h"
#include "kit/Ink.h"
#include "tools/system/SystemTool.h"

using Numbers::byteCount;

namespace {

struct Readout {
    QString symbol;
    QString label;
    QString value;
    QString detail;
    std::optional<double> fraction;
    QColor color = Ink::primary();

    operator QVariant() const {
        QVariantMap map{
            {"symbol", symbol}, {"label", label}, {"value", value}, {"detail", detail}, {"color", color}};
        if (fraction)
            map["fraction"] = *fraction;
        return map;
    }
};

QString gigabytes(double bytes) {
    return QString::asprintf("%.1f", bytes / (1 << 30));
}

Readout batteryReadout(const std::optional<SystemStats::Battery>& battery) {
    if (!battery)
        return {.symbol = "battery.75", .label = "Battery", .value = "No battery", .color = Ink::green()};
    return {.symbol = battery->isCharging ? "battery.100.bolt" : "battery.75",
            .label = battery->isCharging ? "Battery · charging"
                     : battery->onPower  ? "Battery · on power"
                                         : "Battery",
            .value = QString::number(battery->percent) + u'%',
            .fraction = double(battery->percent) / 100,
            .color = battery->isNearlyEmpty() ? Ink::red() : Ink::green()};
}

} // namespace

QString SystemReadouts::rate(double bytesPerSecond) {
    return byteCount(std::max<qint64>(0, Numbers::truncated(bytesPerSecond))) + "/s";
}

QString SystemReadouts::percent(double fraction) {
    return QString::number(Numbers::rounded(fraction * 100)) + u'%';
}

QVariantMap SystemReadouts::tiles(const SystemTool& s) {
    return {
        {"battery", batteryReadout(s.battery())},
        {"processor", Readout{.label = "Processor", .value = percent(s.cpu()), .fraction = s.cpu()}},
        {"memory", Readout{.label = "Memory",
                           .value = gigabytes(s.memoryUsed()) + " / " + gigabytes(s.memoryTotal()) + " GB",
                           .fraction = s.memoryFraction()}},
        {"network", Readout{.label = "Network",
                            .value = "↓ " + rate(s.downPerSecond()),
                            .detail = "↑ " + rate(s.upPerSecond())}},
        {"disk", Readout{.label = "Disk · " + byteCount(s.diskTotal()),
                         .value = byteCount(s.diskFree()) + " free",
                         .fraction = s.diskFraction()}},
    };
}

QVariantMap SystemReadouts::statistics(const SystemTool& s) {
    Readout battery = batteryReadout(s.battery());
    if (const auto minutes = s.battery() ? s.battery()->minutesLeft : std::nullopt)
        battery.detail = QString("About %1 h %2 min left").arg(*minutes / 60).arg(*minutes % 60);
    return {
        {"battery", battery},
        {"processor", Readout{.symbol = "cpu",
                              .label = "Processor in use",
                              .value = percent(s.cpu()),
                              .fraction = s.cpu(),
                              .color = s.cpu() > 0.8 ? Ink::orange() : Ink::primary()}},
        {"memory", Readout{.symbol = "memorychip",
                           .label = "Memory in use",
                           .value = gigabytes(s.memoryUsed()) + " GB",
                           .detail = "of " + gigabytes(s.memoryTotal()) + " GB",
                           .fraction = s.memoryFraction()}},
        {"network", Readout{.symbol = "network",
                            .label = "Network · download",
                            .value = rate(s.downPerSecond()),
                            .detail = "Upload " + rate(s.upPerSecond())}},
        {"disk", Readout{.symbol = "internaldrive",
                         .label = "Disk · free space",
                         .value = byteCount(s.diskFree()),
                         .detail = "of " + byteCount(s.diskTotal()),
                         .fraction = s.diskFraction()}},
    };
}
