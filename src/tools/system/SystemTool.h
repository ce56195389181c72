#pragma once

#include "core/Clock.h"
#include "framework/IslandTool.h"
#include "tools/system/SystemStats.h"

class Appearance;
class AppleScript;

/// The engine of the live system figures, keep awake and dark mode. It samples only while a view asks.
class SystemTool : public IslandTool {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tools come from the catalogue")
    Q_PROPERTY(bool keepAwakeOn READ keepAwakeOn NOTIFY changed)
    Q_PROPERTY(QString keepAwakeText READ keepAwakeText NOTIFY changed)
    Q_PROPERTY(bool darkMode READ darkMode NOTIFY changed)
    /// See `SystemReadouts`.
    Q_PROPERTY(QVariantMap tiles READ tiles NOTIFY changed)
    Q_PROPERTY(QVariantMap statistics READ statistics NOTIFY changed)

public:
    SystemTool(Clock& clock, const SystemProbe& probe, DisplaySleep& sleep, Appearance& appearance,
               AppleScript& appleScript);

    std::optional<View> compactView() const override;
    int compactPriority() const override { return isBatteryLow() ? 18 : 1; }
    std::optional<IslandMood> mood() const override;
    View expandedView() const override { return View::of("System/SystemView", this); }

    const std::optional<SystemStats::Battery>& battery() const { return m_battery; }
    bool isBatteryLow() const { return m_battery && !m_battery->onPower && m_battery->isNearlyEmpty(); }
    /// From 0 to 1.
    double cpu() const { return m_cpu; }
    double memoryUsed() const { return m_memory.used; }
    double memoryTotal() const { return m_memory.total; }
    double downPerSecond() const { return m_downPerSecond; }
    double upPerSecond() const { return m_upPerSecond; }
    double peakDown() const { return m_peakDown; }
    qint64 diskFree() const { return m_disk.free; }
    qint64 diskTotal() const { return m_disk.total; }
    /// The shares in use; none while the total is not known.
    std::optional<double> memoryFraction() const;
    std::optional<double> diskFraction() const;
    /// Oldest first.
    const QList<double>& cpuHistory() const { return m_cpuHistory; }
    const QList<double>& downHistory() const { return m_downHistory; }

    /// Every view of live figures calls the one when it appears and the other when it goes.
    Q_INVOKABLE void startMonitoring();
    Q_INVOKABLE void stopMonitoring();

    /// The end of a keep awake that has none.
    static QDateTime distantFuture();
    const std::optional<QDateTime>& keepAwakeUntil() const { return m_keepAwakeUntil; }
    bool keepAwakeOn() const { return m_keepAwakeUntil.has_value(); }
    QString keepAwakeText() const;
    Q_INVOKABLE void keepAwake(int minutes);
    /// Until it is turned off.
    Q_INVOKABLE void keepAwake();
    Q_INVOKABLE void stopKeepAwake();

    /// As of the last sample or toggle.
    bool darkMode() const { return m_darkMode; }
    Q_INVOKABLE void toggleDarkMode();

    std::optional<View> lowBatteryCompact() const;
    std::optional<View> keepAwakeCompact() const;

private:
    QVariantMap tiles() const;
    QVariantMap statistics() const;

    void tick();
    void sampleProcessor();
    void sampleNetwork();
    void stayAwake(const QDateTime& until);
    void followAssertion(const QDateTime& until);
    void checkKeepAwakeExpiry();
    QCoro::Task<> flipAppearance();

    Clock& m_clock;
    const SystemStats m_stats;
    Appearance& m_appearance;
    AppleScript& m_appleScript;

    std::optional<SystemStats::Battery> m_battery;
    double m_cpu = 0;
    SystemProbe::Memory m_memory;
    double m_downPerSecond = 0;
    double m_upPerSecond = 0;
    SystemProbe::Disk m_disk;
    std::optional<QDateTime> m_keepAwakeUntil;
    QList<double> m_cpuHistory;
    QList<double> m_downHistory;
    double m_peakDown = 0;
    /// Not read at launch, which would load the desktop's settings: every view of it samples as it appears.
    bool m_darkMode = false;

    std::optional<SystemStats::CPUTicks> m_lastCPU;
    QHash<QString, SystemStats::InterfaceBytes> m_lastNetwork;
    double m_lastNetworkTime;
    Clock::Timer m_monitor;
    Clock::Timer m_batteryWatch;
    /// Asked for or held; `m_keepAwakeUntil` is set once it is held.
    std::unique_ptr<DisplaySleep::Assertion> m_assertion;
    int m_monitorClients = 0;
};
