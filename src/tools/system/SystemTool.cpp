/*
 * Keeps the latest system figures and runs keep awake and the dark mode switch. Two timers drive
 * it: a slow one for the tool's whole life, which watches the battery and the end of keep awake,
 * and a fast one that runs only while at least one view has asked for monitoring. Rates come from
 * the difference between a sample and the one before, so the last readings are kept as members.
 * Keep awake goes through an assertion, whose state decides when the tool counts as on.
 */
#include "tools/system/SystemTool.h"

#include "framework/AppleScript.h"
#include "platform/Appearance.h"
#include "tools/system/SystemReadouts.h"

#include <QPointer>

namespace {

// Drops the oldest value once there are more than 60, which at one sample every 2 seconds is about
// two minutes.
void record(QList<double>& history, double value) {
    constexpr qsizetype length = 60;
    history << value;
    if (history.size() > length)
        history.removeFirst();
}

} // namespace

SystemTool::SystemTool(Clock& clock, const SystemProbe& probe, DisplaySleep& sleep, Appearance& appearance,
                       AppleScript& appleScript)
    : IslandTool("system", "System", "gauge.with.dots.needle.50percent", "Other"),
      m_clock(clock),
      m_stats(probe, sleep),
      m_appearance(appearance),
      m_appleScript(appleScript),
      m_battery(m_stats.battery()),
      m_lastNetworkTime(clock.referenceSeconds()) {
    // Runs with no view open, so a low battery is still noticed and keep awake still ends, though
    // up to a minute late.
    m_batteryWatch = clock.repeat(60s, [this] {
        m_battery = m_stats.battery();
        checkKeepAwakeExpiry();
        emit changed();
    });
}

std::optional<View> SystemTool::compactView() const {
    // A low battery hides the keep awake cup.
    return isBatteryLow() ? lowBatteryCompact() : keepAwakeCompact();
}

std::optional<IslandMood> SystemTool::mood() const {
    return isBatteryLow() ? std::optional(IslandMood::alert) : std::nullopt;
}

std::optional<View> SystemTool::lowBatteryCompact() const {
    if (!isBatteryLow())
        return std::nullopt;
    return View{"System/LowBatteryLabel", {{"text", QString::number(m_battery->percent) + u'%'}}};
}

std::optional<View> SystemTool::keepAwakeCompact() const {
    return keepAwakeOn() ? std::optional(View{"System/KeepAwakeCup"}) : std::nullopt;
}

std::optional<double> SystemTool::memoryFraction() const {
    return m_memory.total > 0 ? std::optional(m_memory.used / m_memory.total) : std::nullopt;
}

std::optional<double> SystemTool::diskFraction() const {
    // With 25 free of 100 this gives 0.75.
    return m_disk.total > 0 ? std::optional(1 - double(m_disk.free) / double(m_disk.total)) : std::nullopt;
}

QVariantMap SystemTool::tiles() const {
    return SystemReadouts::tiles(*this);
}

QVariantMap SystemTool::statistics() const {
    return SystemReadouts::statistics(*this);
}

void SystemTool::startMonitoring() {
    ++m_monitorClients;
    // Samples at once, so that a new view need not wait 2 seconds for its figures. A second view
    // shares the running timer.
    tick();
    if (!m_monitor)
        m_monitor = m_clock.repeat(2s, [this] { tick(); });
}

void SystemTool::stopMonitoring() {
    // A stop without a start must not take the count below zero, or the next start would be
    // miscounted.
    m_monitorClients = std::max(0, m_monitorClients - 1);
    if (m_monitorClients == 0)
        m_monitor.reset();
}

void SystemTool::tick() {
    m_battery = m_stats.battery();
    m_darkMode = m_appearance.isDark();
    sampleProcessor();
    // A failed reading keeps the last known figures, here and for the disk.
    m_memory = m_stats.memory().value_or(m_memory);
    sampleNetwork();
    // Both samplers must have run by now, since the histories and the peak take the values they
    // leave behind.
    record(m_cpuHistory, m_cpu);
    record(m_downHistory, m_downPerSecond);
    m_peakDown = std::max(m_peakDown, m_downPerSecond);
    m_disk = m_stats.disk().value_or(m_disk);
    checkKeepAwakeExpiry();
    emit changed();
}

void SystemTool::sampleProcessor() {
    const auto ticks = m_stats.cpuTicks();
    if (!ticks)
        return;
    // The first reading has nothing to be compared with, and a total that has not grown would
    // divide by zero or less. From 100 busy of 400 to 150 of 600 is 50 / 200, or 0.25.
    if (m_lastCPU && ticks->total > m_lastCPU->total)
        m_cpu = (ticks->busy - m_lastCPU->busy) / (ticks->total - m_lastCPU->total);
    m_lastCPU = ticks;
}

void SystemTool::sampleNetwork() {
    const double now = m_clock.referenceSeconds();
    const auto interfaces = m_stats.interfaceBytes();
    // The first sample only sets the starting point. After a break in monitoring, the first rate
    // is the average over the whole break.
    if (const double elapsed = now - m_lastNetworkTime; !m_lastNetwork.isEmpty() && elapsed > 0) {
        quint64 received = 0, sent = 0;
        for (const auto& [name, bytes] : interfaces.asKeyValueRange()) {
            // Unsigned differences hold across a wrap of the counters.
            const SystemStats::InterfaceBytes before = m_lastNetwork.value(name, bytes);
            // An interface that was not there last time is compared with itself and adds 0, not
            // its whole count since it came up.
            received += bytes.received - before.received;
            sent += bytes.sent - before.sent;
        }
        m_downPerSecond = double(received) / elapsed;
        m_upPerSecond = double(sent) / elapsed;
    }
    m_lastNetwork = interfaces;
    m_lastNetworkTime = now;
}

// Fixed in UTC, so that each call gives the same instant and `keepAwakeText` can tell it by
// comparison.
QDateTime SystemTool::distantFuture() {
    return QDate(4001, 1, 1).startOfDay(Qt::UTC);
}

QString SystemTool::keepAwakeText() const {
    if (!m_keepAwakeUntil)
        return "Off";
    if (m_keepAwakeUntil == distantFuture())
        return "On until you turn it off";
    // The present millisecond is already under way: half an hour just chosen reads "29 more min".
    const qint64 minutes = std::max<qint64>(1, (m_clock.now().msecsTo(*m_keepAwakeUntil) - 1) / 60'000);
    if (minutes < 60)
        return QString("On for %1 more min").arg(minutes);
    return QString("On for %1 h %2 min more").arg(minutes / 60).arg(minutes % 60);
}

void SystemTool::keepAwake(int minutes) {
    stayAwake(m_clock.now().addSecs(minutes * qint64(60)));
}

void SystemTool::keepAwake() {
    stayAwake(distantFuture());
}

void SystemTool::stayAwake(const QDateTime& until) {
    // The old assertion and its end go first, so keep awake reads as off until the new one is
    // held.
    m_assertion.reset();
    m_keepAwakeUntil.reset();
    m_assertion = m_stats.preventSleep();
    if (m_assertion) {
        m_assertion->changed = [this, until] { followAssertion(until); };
        // The state may already be settled when the assertion is returned, so it is looked at once
        // here as well as on each change.
        followAssertion(until);
    }
    emit changed();
}

// Keep awake is on only while the desktop holds the display on, which it may grant later or drop.
void SystemTool::followAssertion(const QDateTime& until) {
    switch (m_assertion->state()) {
    case DisplaySleep::Assertion::State::asked:
        return;
    case DisplaySleep::Assertion::State::held:
        // The end is set only the first time, so a repeated report of held changes nothing.
        if (!m_keepAwakeUntil) {
            m_keepAwakeUntil = until;
            // The desktop may grant the request after the end has passed, or the end may never
            // have been ahead, as with `keepAwake(0)`.
            checkKeepAwakeExpiry();
            emit changed();
        }
        return;
    case DisplaySleep::Assertion::State::refused:
        stopKeepAwake();
        return;
    }
}

void SystemTool::stopKeepAwake() {
    m_assertion.reset();
    m_keepAwakeUntil.reset();
    emit changed();
}

void SystemTool::checkKeepAwakeExpiry() {
    if (m_keepAwakeUntil && *m_keepAwakeUntil <= m_clock.now())
        stopKeepAwake();
}

void SystemTool::toggleDarkMode() {
    flipAppearance();
}

QCoro::Task<> SystemTool::flipAppearance() {
    // The tool may be destroyed while the coroutine waits, so `self` is checked after each wait,
    // before a member is touched.
    const QPointer self(this);
    const Script script{
        .source =
            R"(tell application "System Events" to tell appearance preferences to set dark mode to not )"
            "dark mode",
        .application = Appearance::scriptApplication,
        .request = Appearance::toggleRequest};
    co_await m_appleScript.run(script);
    if (!self)
        co_return;
    co_await m_clock.sleep(400ms);
    if (!self)
        co_return;
    // Read back from the system, not flipped here, so the value stays true even if the script
    // changed nothing.
    m_darkMode = m_appearance.isDark();
    emit changed();
}
