// The part of the focus engine that follows active time: the break reminders and the tally.

#include "tools/focus/FocusTimerTool.h"

#include "core/Preferences.h"
#include "platform/Applications.h"
#include "platform/SystemSounds.h"
#include "platform/UserPresence.h"

namespace {

// Also the time that one active tick adds to the counts, so changing it keeps them in step with
// the clock.
constexpr auto activityInterval = 5s;
// Between this and the limit below, time is neither counted nor cleared: reading for three minutes
// without input only halts the counts.
constexpr double activeBelowIdleSeconds = 120;
/// Being away for longer counts as a break.
constexpr double awayAboveIdleSeconds = 300;
constexpr double snoozeSeconds = 300;

} // namespace

QString FocusTimerTool::Reminder::hint(const QString& whileOff) const {
    // Cut to whole minutes: 250 of 1200 seconds leave 950, shown as 15. A count past its limit
    // shows 0.
    const int minutes = int(std::max(0.0, dueAtSeconds - activeSeconds) / 60);
    return isOn ? QString("Next in about %1 min").arg(minutes) : whileOff;
}

void FocusTimerTool::watchActivity() {
    for (Reminder* reminder : {&m_eyes, &m_stand})
        reminder->isOn = m_preferences.boolean(reminder->key).value_or(false);
    m_activityTimer = m_clock.repeat(activityInterval, [this] { activityTick(); });
}

// Samples the user's idle time. A long absence clears both counts and any due break, recent input
// adds one interval, and anything in between changes nothing.
void FocusTimerTool::activityTick() {
    const double idle = m_presence.idleSeconds();
    if (idle > awayAboveIdleSeconds) {
        m_eyes.activeSeconds = m_stand.activeSeconds = 0;
        m_dueBreak.reset();
    } else if (idle < activeBelowIdleSeconds) {
        const double seconds = activityInterval.count();
        m_eyes.activeSeconds += seconds;
        m_stand.activeSeconds += seconds;
        const auto frontmost = m_applications.frontmost();
        // Time without a frontmost application is recorded under an empty name, not dropped.
        m_usage.record(frontmost ? frontmost->name : QString(), seconds);
    }

    // Only one break is due at a time, and the sound plays once for it. If both limits are
    // reached, the eyes go first and the stand reminder follows on a tick after that break is
    // dealt with.
    if (!m_dueBreak && (m_eyes.isDue() || m_stand.isDue())) {
        m_dueBreak = m_eyes.isDue() ? BreakKind::eyes : BreakKind::stand;
        m_sounds.play("Tink");
    }
    emit changed();
}

void FocusTimerTool::switchReminder(Reminder& reminder, bool isOn) {
    // The count is left alone, so switching off and on again doesn't postpone a break.
    reminder.isOn = isOn;
    m_preferences.setBoolean(reminder.key, isOn);
    emit changed();
}

void FocusTimerTool::finishBreak() {
    // The due reminder is found through `m_dueBreak`, so its count must be changed before that is
    // cleared.
    if (m_dueBreak)
        dueReminder().activeSeconds = 0;
    m_dueBreak.reset();
    emit changed();
}

void FocusTimerTool::snoozeBreak() {
    // For the eyes 1200 - 300 gives 900, so the reminder falls due again after 60 active ticks of
    // five seconds.
    if (m_dueBreak)
        dueReminder().activeSeconds = dueReminder().dueAtSeconds - snoozeSeconds;
    m_dueBreak.reset();
    emit changed();
}

QString FocusTimerTool::dueTitle() const {
    if (!m_dueBreak)
        return {};
    return m_dueBreak == BreakKind::eyes ? "Rest your eyes" : "Time to stand up";
}

QString FocusTimerTool::dueInstruction() const {
    if (!m_dueBreak)
        return {};
    return m_dueBreak == BreakKind::eyes ? "Look at something about 6 metres away for 20 seconds."
                                         : "Stand, stretch, or walk around for a couple of minutes.";
}

std::optional<View> FocusTimerTool::breakCompact() const {
    if (!m_dueBreak)
        return std::nullopt;
    return View{"Focus/BreakBadge", {{"text", m_dueBreak == BreakKind::eyes ? "Look away" : "Stand up"}}};
}
