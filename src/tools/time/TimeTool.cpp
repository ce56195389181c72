/*
 * Holds the timers, the stopwatch, the world clocks and the dated countdowns. A running timer is
 * known by its end date and a paused one by the seconds it has left, so time is worked out from
 * the clock and not counted down. One shared ticker looks for timers that have ended and stops
 * when none runs. Clocks and countdowns are saved on every change through `setClockIDs` and
 * `setCountdowns`, while timers and the stopwatch live in memory only.
 */
#include "tools/time/TimeTool.h"

#include "core/Numbers.h"
#include "core/Persist.h"
#include "core/Text.h"
#include "platform/SystemSounds.h"
#include "tools/time/WorldClocks.h"

namespace {

constexpr auto clocksKey = "tavrin.clocks";
constexpr auto countdownsKey = "tavrin.countdowns";
constexpr auto tickInterval = 500ms;
constexpr auto noticeTime = 8s;
constexpr qsizetype mostSuggestions = 4;

} // namespace

double TimeTool::CountdownTimer::remaining(const QDateTime& at) const {
    // A timer past its end that no tick has yet noticed gives 0, not a negative time.
    return endDate ? std::max(0.0, Dates::secondsBetween(at, *endDate)) : pausedRemaining;
}

TimeTool::TimeTool(Clock& clock, Preferences& preferences, SystemSounds& sounds)
    : IslandTool("time", "Time", "clock", "Other"),
      m_clock(clock),
      m_preferences(preferences),
      m_sounds(sounds),
      m_clockIDs(Persist::load<QStringList>(preferences, clocksKey)
                     .value_or(QStringList{"Europe/London", "America/New_York", "Asia/Tokyo"})),
      m_countdowns(Persist::load<QList<Countdown>>(preferences, countdownsKey).value_or(QList<Countdown>())) {
}

std::optional<View> TimeTool::compactView() const {
    // A finished timer's notice comes before any timer that still runs.
    if (m_finishedLabel)
        return View{"Time/TimerNotice", {{"text", *m_finishedLabel}}};
    std::optional<QDateTime> soonest;
    // Paused and finished timers have no end date and are passed over.
    for (const CountdownTimer& timer : m_timers)
        if (timer.endDate && (!soonest || *timer.endDate < *soonest))
            soonest = timer.endDate;
    if (!soonest)
        return std::nullopt;
    return View{"Time/TimerCompactView", {{"end", Dates::toReferenceSeconds(*soonest)}}};
}

bool TimeTool::hasRunningTimer() const {
    return std::ranges::any_of(m_timers, &CountdownTimer::isRunning);
}

void TimeTool::addTimer(double minutes, const QString& label) {
    // Written this way round so that a NaN is refused along with zero and negative values.
    if (!(minutes > 0))
        return;
    const double total = minutes * 60;
    // A blank label gets one from the whole minutes: 1.5 runs for 90 seconds and is called "1 min
    // timer".
    const bool isBlank = Text::trimSpaces(label).isEmpty();
    m_timers << CountdownTimer{.id = QUuid::createUuid(),
                               .label =
                                   isBlank ? QString("%1 min timer").arg(Numbers::truncated(minutes)) : label,
                               .total = total,
                               .endDate = Dates::adding(m_clock.now(), total),
                               .pausedRemaining = total};
    startTicking();
    emit changed();
}

void TimeTool::toggleTimer(const QUuid& id) {
    const auto timer = std::ranges::find(m_timers, id, &CountdownTimer::id);
    if (timer == m_timers.end())
        return;
    if (timer->isRunning()) {
        // This must come before the end date is cleared, since `remaining` works from that date
        // while the timer runs.
        timer->pausedRemaining = timer->remaining(m_clock.now());
        timer->endDate.reset();
    } else {
        timer->endDate = Dates::adding(m_clock.now(), timer->pausedRemaining);
        startTicking();
    }
    emit changed();
}

void TimeTool::removeTimer(const QUuid& id) {
    // The ticker is left alone here: if this was the last running timer, the next tick stops it.
    m_timers.removeIf([id](const CountdownTimer& timer) { return timer.id == id; });
    emit changed();
}

// A delay to the end itself would stand still during suspend and miss a correction of the clock.
void TimeTool::startTicking() {
    // One ticker serves all timers, so a second timer must not replace it and put off the next
    // tick.
    if (!m_ticker)
        m_ticker = m_clock.repeat(tickInterval, [this] { tick(); });
}

void TimeTool::tick() {
    const QDateTime now = m_clock.now();
    bool anyEnded = false;
    for (CountdownTimer& timer : m_timers) {
        if (!timer.endDate || *timer.endDate > now)
            continue;
        // Clearing the end date keeps the next tick from finishing the same timer again.
        timer.endDate.reset();
        timer.pausedRemaining = 0;
        timerFinished(timer.label);
        anyEnded = true;
    }
    // `addTimer` and `toggleTimer` start the ticker again when it is needed.
    if (!hasRunningTimer())
        m_ticker.reset();
    if (anyEnded)
        emit changed();
}

void TimeTool::timerFinished(const QString& label) {
    m_sounds.play("Glass");
    m_finishedLabel = label + " done";
    // Each notice has the same delay, so they end in the order they began and the front entry is
    // the one that has just run out. Unequal delays would remove the wrong one.
    m_noticeEnds.push_back(m_clock.delay(noticeTime, [this] {
        m_noticeEnds.pop_front();
        m_finishedLabel.reset();
        emit changed();
    }));
}

double TimeTool::stopwatchElapsed(const QDateTime& at) const {
    return m_stopwatchAccumulated + (m_stopwatchStart ? Dates::secondsBetween(*m_stopwatchStart, at) : 0);
}

void TimeTool::toggleStopwatch() {
    const QDateTime now = m_clock.now();
    // The stretch so far is added before the start changes. When the stopwatch stands still this
    // adds nothing, so one line serves both starting and stopping.
    m_stopwatchAccumulated = stopwatchElapsed(now);
    m_stopwatchStart = stopwatchRunning() ? std::nullopt : std::optional(now);
    emit changed();
}

void TimeTool::markLap() {
    if (!stopwatchRunning())
        return;
    // A lap holds the whole time since the start, not since the lap before, and the newest comes
    // first.
    m_laps.prepend(stopwatchElapsed(m_clock.now()));
    emit changed();
}

void TimeTool::resetStopwatch() {
    m_stopwatchStart.reset();
    m_stopwatchAccumulated = 0;
    m_laps.clear();
    emit changed();
}

void TimeTool::setClockIDs(const QStringList& identifiers) {
    m_clockIDs = identifiers;
    Persist::save(m_preferences, m_clockIDs, clocksKey);
    emit changed();
}

void TimeTool::addClock(const QString& identifier) {
    // Unknown zones and those already listed are ignored, so nothing is saved or signalled for
    // them.
    if (WorldClocks::zone(identifier) && !m_clockIDs.contains(identifier))
        setClockIDs(m_clockIDs + QStringList{identifier});
}

void TimeTool::removeClock(const QString& identifier) {
    QStringList kept = m_clockIDs;
    kept.removeAll(identifier);
    setClockIDs(kept);
}

QStringList TimeTool::suggestions(const QString& typed) {
    // Identifiers have underscores for spaces, so "new york" becomes "new_york" and finds
    // "America/New_York".
    const QString query = Text::trimSpaces(typed).toLower().replace(u' ', u'_');
    QStringList matches;
    if (Text::characterCount(query) < 2)
        return matches;
    // The list is fetched on the first search long enough to need it, then kept for all later
    // ones.
    static const QStringList known = WorldClocks::databaseIdentifiers();
    for (const QString& identifier : known)
        if (matches.size() < mostSuggestions && identifier.toLower().contains(query))
            matches << identifier;
    return matches;
}

QVariantList TimeTool::countdownRows() const {
    QVariantList rows;
    for (const Countdown& countdown : m_countdowns)
        rows << QVariantMap{{"id", countdown.id.toString()},
                            {"title", countdown.title},
                            {"dateText", Dates::formatFields(countdown.date, "yMMMdjm")},
                            {"date", Dates::toReferenceSeconds(countdown.date)}};
    return rows;
}

// Takes the list in the order given; `addCountdown` does the sorting.
void TimeTool::setCountdowns(const QList<Countdown>& countdowns) {
    m_countdowns = countdowns;
    Persist::save(m_preferences, m_countdowns, countdownsKey);
    emit changed();
}

void TimeTool::addCountdown(const QString& title, const QDateTime& date) {
    const QString trimmed = Text::trimSpaces(title);
    if (trimmed.isEmpty())
        return;
    QList<Countdown> countdowns = m_countdowns;
    countdowns << Countdown{QUuid::createUuid(), trimmed, date};
    // Earliest first, and countdowns with the same date stay in the order they were added.
    std::stable_sort(countdowns.begin(), countdowns.end(),
                     [](const Countdown& a, const Countdown& b) { return a.date < b.date; });
    setCountdowns(countdowns);
}

void TimeTool::removeCountdown(const QUuid& id) {
    QList<Countdown> kept = m_countdowns;
    kept.removeIf([id](const Countdown& countdown) { return countdown.id == id; });
    setCountdowns(kept);
}
