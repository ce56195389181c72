#include "tools/system/StatsTool.h"

#include "core/Numbers.h"
#include "platform/Applications.h"
#include "tools/system/StatsReadouts.h"

#include <QPointer>

StatsTool::StatsTool(SystemTool& engine, Clock& clock, const SystemProbe& probe, Applications& applications,
                     Bluetooth& bluetooth)
    : LinkedTool("stats", "Stats", "gauge.with.dots.needle.50percent", "System", engine),
      m_clock(clock),
      m_probe(probe),
      m_applications(applications),
      m_bluetooth(bluetooth) {
    connect(this, &IslandTool::changed, this, &StatsTool::pageChanged);
}

QString StatsTool::uptimeText() const {
    constexpr qint64 minutesPerDay = 24 * 60;
    const qint64 minutes = Numbers::truncated(m_probe.uptimeSeconds() / 60);
    if (minutes >= minutesPerDay)
        return QString("%1d %2h").arg(minutes / minutesPerDay).arg(minutes % minutesPerDay / 60);
    return QString("%1h %2m").arg(minutes / 60).arg(minutes % 60);
}

QVariantMap StatsTool::page() const {
    return StatsReadouts::page(*this);
}

// The engine's first sample announces the battery's details with it, so that the page, which is being built,
// takes its figures in once rather than twice.
void StatsTool::startExtras() {
    std::tie(m_cycles, m_health) = batteryDetails();
    engine().startMonitoring();
    refreshApps();
    refreshDevices();
    m_extrasTimer = m_clock.repeat(20s, [this] { refreshApps(); });
}

void StatsTool::stopExtras() {
    engine().stopMonitoring();
    m_extrasTimer.reset();
}

void StatsTool::refreshExtras() {
    std::tie(m_cycles, m_health) = batteryDetails();
    emit changed();
    refreshApps();
    refreshDevices();
}

void StatsTool::quit(int id) {
    m_applications.terminate(id);
    readAppsAfterQuit();
}

QString StatsTool::batteryText(const Bluetooth::Device& device) {
    if (!device.leftLevel || !device.rightLevel)
        return device.mainLevel.value_or(QString());
    QString text = "L " + *device.leftLevel + " · R " + *device.rightLevel;
    if (device.caseLevel)
        text += " · Case " + *device.caseLevel;
    return text.remove(u'%');
}

std::pair<std::optional<qint64>, std::optional<qint64>> StatsTool::batteryDetails() const {
    const SystemProbe::BatteryWear wear = m_probe.batteryWear();
    // A maximum of up to 100 is a percentage, not a capacity.
    if (wear.designCapacity > 0 && wear.maxCapacity > 100)
        return {wear.cycleCount, std::min<qint64>(100, *wear.maxCapacity * 100 / *wear.designCapacity)};
    return {wear.cycleCount, std::nullopt};
}

QCoro::Task<> StatsTool::readApps() {
    constexpr double leastPercent = 0.5;
    constexpr qsizetype mostApps = 3;
    const QPointer self(this);
    QList<qint32> processes;
    for (const RunningApplication& app : m_applications.running())
        processes << app.processID;
    const QHash<qint32, double> loads = co_await m_probe.processLoads(processes);
    if (!self)
        co_return;

    const auto loadOf = [&](const RunningApplication& app) { return loads.value(app.processID); };
    QList<RunningApplication> busy = m_applications.running();
    busy.removeIf([&](const RunningApplication& app) { return !(loadOf(app) >= leastPercent); });
    std::ranges::stable_sort(busy, std::greater(), loadOf);
    m_busyApps.clear();
    for (const RunningApplication& app : busy.mid(0, mostApps))
        m_busyApps.append({app.processID, app.name.isEmpty() ? "App" : app.name, loadOf(app),
                           m_applications.icon(app.bundleID)});
    emit changed();
}

QCoro::Task<> StatsTool::readAppsAfterQuit() {
    const QPointer self(this);
    co_await m_clock.sleep(1500ms);
    if (self)
        refreshApps();
}

QCoro::Task<> StatsTool::readDevices() {
    const QPointer self(this);
    const QList<Bluetooth::Device> connected = co_await m_bluetooth.connectedDevices();
    if (!self)
        co_return;
    m_devices.clear();
    for (const Bluetooth::Device& device : connected)
        m_devices.append({device.name, batteryText(device)});
    m_devicesChecked = true;
    emit changed();
}
