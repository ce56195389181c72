/*
 * Builds the battery widget's content from the system tool: charge and keep-awake state, and at
 * the large size CPU, memory and disk as well. `batteryNote` puts the power state into words, and
 * without a battery a plain line with that note replaces the charge bar. Nothing is kept between
 * calls, so the content is as current as the tool's readings.
 */
#include "core/Numbers.h"
#include "tools/aiusage/UsageInk.h"
#include "tools/home/Widgets.h"
#include "tools/system/SystemTool.h"

using namespace WidgetContent;

namespace {

constexpr int labelWidth = 92;

QString percentText(double fraction) {
    return QString::number(Numbers::rounded(fraction * 100)) + u'%';
}

QString batteryNote(const SystemTool& system) {
    const auto& battery = system.battery();
    if (!battery)
        return "On power adapter";
    // Charging is tested before `onPower`, so a battery that reports both reads "Charging".
    if (battery->isCharging)
        return "Charging";
    if (battery->onPower)
        return "On power";
    return battery->minutesLeft ? durationText(double(*battery->minutesLeft) * 60) + " left"
                                : QString("On battery");
}

QString keepAwakeNote(const SystemTool& system) {
    const auto& until = system.keepAwakeUntil();
    if (!until)
        return "Off";
    // The distant future stands for no end, so no time is shown for it.
    return *until == SystemTool::distantFuture() ? QString("On") : "Until " + Dates::shortTime(*until);
}

QVariantMap chargeRow(const SystemTool& system) {
    if (!system.battery())
        return line("Battery", batteryNote(system));
    const qint64 percent = system.battery()->percent;
    // Dividing by 100.0 keeps the fraction: 45 gives 0.45, where whole-number division would give
    // 0.
    return bar("Battery", QString::number(percent) + u'%', percent / 100.0,
               !system.battery()->isNearlyEmpty() ? WidgetKind::of(HomeWidget::battery).color
                                                  : UsageInk::red(),
               labelWidth);
}

} // namespace

QVariantMap BatteryWidget::content(const SystemTool& system, WidgetSize size) {
    // The headline has a single note, and keep awake takes it from the battery while it is on.
    if (size == WidgetSize::small)
        return headline(system.battery() ? QString::number(system.battery()->percent) + u'%'
                                         : QString("Power"),
                        system.keepAwakeOn() ? "Keep awake on" : batteryNote(system));

    const QVariantMap keepAwake = line("Keep awake", keepAwakeNote(system));
    if (size == WidgetSize::medium)
        return list({chargeRow(system), keepAwake}, 5);

    const double memory = system.memoryFraction().value_or(0);
    return list({chargeRow(system),
                 bar("CPU", percentText(system.cpu()), system.cpu(), Qt::white, labelWidth),
                 bar("Memory", percentText(memory), memory, Qt::white, labelWidth),
                 bar("Disk", Numbers::byteCount(system.diskFree()) + " free",
                     system.diskFraction().value_or(0), Qt::white, labelWidth),
                 keepAwake},
                5, batteryNote(system));
}
