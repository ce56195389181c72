#pragma once

#include "framework/LinkedTool.h"
#include "platform/Bluetooth.h"
#include "tools/system/SystemTool.h"

#include <QIcon>

class Applications;

/// The system's figures on one page, with what only that page needs: the busiest applications, Bluetooth
/// batteries and the battery's wear. On the closed island it warns of a low battery.
class StatsTool : public LinkedTool<SystemTool> {
    Q_OBJECT
    /// See `StatsReadouts`.
    Q_PROPERTY(QVariantMap page READ page NOTIFY pageChanged)

public:
    struct BusyApp {
        qint32 id = 0;
        QString name;
        /// In percent of one processor.
        double cpu = 0;
        QIcon icon;
    };
    struct Device {
        QString name;
        QString battery;
    };

    StatsTool(SystemTool& engine, Clock& clock, const SystemProbe& probe, Applications& applications,
              Bluetooth& bluetooth);

    std::optional<View> compactView() const override { return engine().lowBatteryCompact(); }
    int compactPriority() const override { return 18; }
    std::optional<IslandMood> mood() const override { return engine().mood(); }
    double islandHeight() const override { return 350; }
    View expandedView() const override { return View::of("System/StatsView", this); }

    /// At most three, the busiest first.
    const QList<BusyApp>& busyApps() const { return m_busyApps; }
    const QList<Device>& devices() const { return m_devices; }
    bool devicesChecked() const { return m_devicesChecked; }
    std::optional<qint64> cycles() const { return m_cycles; }
    /// In percent.
    std::optional<qint64> health() const { return m_health; }
    QString uptimeText() const;
    SystemProbe::ThermalState thermalState() const { return m_probe.thermalState(); }
    QVariantMap page() const;

    /// The page calls the one when it appears and the other when it goes.
    Q_INVOKABLE void startExtras();
    Q_INVOKABLE void stopExtras();
    void refreshExtras();
    void refreshApps() { readApps(); }
    Q_INVOKABLE void refreshDevices() { readDevices(); }
    /// Takes the id of a busy application.
    Q_INVOKABLE void quit(int id);

signals:
    void pageChanged();

private:
    static QString batteryText(const Bluetooth::Device& device);
    /// Cycles and health.
    std::pair<std::optional<qint64>, std::optional<qint64>> batteryDetails() const;
    QCoro::Task<> readApps();
    QCoro::Task<> readAppsAfterQuit();
    QCoro::Task<> readDevices();

    Clock& m_clock;
    const SystemProbe& m_probe;
    Applications& m_applications;
    Bluetooth& m_bluetooth;

    QList<BusyApp> m_busyApps;
    QList<Device> m_devices;
    bool m_devicesChecked = false;
    std::optional<qint64> m_cycles;
    std::optional<qint64> m_health;
    Clock::Timer m_extrasTimer;
};
