#pragma once

#include "core/Clock.h"
#include "core/Json.h"
#include "framework/IslandTool.h"

#include <deque>

class Preferences;
class SystemSounds;

/// The engine of countdown timers, the stopwatch, the world clocks and the dated countdowns. The last two are
/// kept across launches.
class TimeTool : public IslandTool {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tools come from the catalogue")
    Q_PROPERTY(bool hasRunningTimer READ hasRunningTimer NOTIFY changed)
    Q_PROPERTY(bool stopwatchRunning READ stopwatchRunning NOTIFY changed)
    Q_PROPERTY(QStringList clockIDs READ clockIDs NOTIFY changed)
    Q_PROPERTY(QVariantList countdownRows READ countdownRows NOTIFY changed)

public:
    struct CountdownTimer {
        QUuid id;
        QString label;
        double total = 0;
        /// Set while it runs.
        std::optional<QDateTime> endDate;
        /// The seconds left while it does not run; 0 once it has ended.
        double pausedRemaining = 0;

        bool isRunning() const { return endDate.has_value(); }
        bool hasEnded() const { return !isRunning() && pausedRemaining <= 0; }
        double remaining(const QDateTime& at) const;
        bool operator==(const CountdownTimer&) const = default;
    };

    struct Countdown {
        QUuid id;
        QString title;
        QDateTime date;

        bool operator==(const Countdown&) const = default;
        static constexpr auto jsonFields() {
            return std::tuple{Json::field("id", &Countdown::id), Json::field("title", &Countdown::title),
                              Json::field("date", &Countdown::date)};
        }
    };

    TimeTool(Clock& clock, Preferences& preferences, SystemSounds& sounds);

    /// The notice of the timer that has just ended, else the running timer that ends first.
    std::optional<View> compactView() const override;

    const QList<CountdownTimer>& timers() const { return m_timers; }
    bool hasRunningTimer() const;
    const std::optional<QString>& finishedLabel() const { return m_finishedLabel; }
    /// Starts it at once. A blank label is replaced by the timer's length.
    void addTimer(double minutes, const QString& label);
    void toggleTimer(const QUuid& id);
    void removeTimer(const QUuid& id);

    bool stopwatchRunning() const { return m_stopwatchStart.has_value(); }
    double stopwatchElapsed(const QDateTime& at) const;
    /// The total elapsed seconds at each mark, newest first.
    const QList<double>& laps() const { return m_laps; }
    Q_INVOKABLE void toggleStopwatch();
    Q_INVOKABLE void markLap();
    Q_INVOKABLE void resetStopwatch();

    const QStringList& clockIDs() const { return m_clockIDs; }
    void setClockIDs(const QStringList& identifiers);
    Q_INVOKABLE void addClock(const QString& identifier);
    Q_INVOKABLE void removeClock(const QString& identifier);
    /// Up to four zone identifiers that contain what was typed.
    Q_INVOKABLE static QStringList suggestions(const QString& typed);

    const QList<Countdown>& countdowns() const { return m_countdowns; }
    /// Each with `id`, `title`, `dateText` and `date` in reference seconds.
    QVariantList countdownRows() const;
    void setCountdowns(const QList<Countdown>& countdowns);
    /// A week from now.
    Q_INVOKABLE QDateTime proposedCountdownDate() const { return m_clock.now().addSecs(7 * 24 * 3600); }
    Q_INVOKABLE void addCountdown(const QString& title, const QDateTime& date);
    Q_INVOKABLE void removeCountdown(const QUuid& id);

private:
    void startTicking();
    void tick();
    void timerFinished(const QString& label);

    Clock& m_clock;
    Preferences& m_preferences;
    SystemSounds& m_sounds;

    QList<CountdownTimer> m_timers;
    std::optional<QString> m_finishedLabel;
    Clock::Timer m_ticker;
    std::deque<Clock::Timer> m_noticeEnds;

    std::optional<QDateTime> m_stopwatchStart;
    double m_stopwatchAccumulated = 0;
    QList<double> m_laps;

    QStringList m_clockIDs;
    QList<Countdown> m_countdowns;
};
