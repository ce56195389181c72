/*
 * Keeps the day's count and the reminder switch in the preferences, and checks once a minute
 * whether the day has turned and a reminder is due. The time of the last glass stays in memory and
 * begins at launch, so a restart also restarts the wait.
 */
#include "tools/timers/WaterTracker.h"

#include "core/Assign.h"
#include "core/Dates.h"
#include "core/Preferences.h"
#include "framework/Celebrations.h"

namespace {

constexpr auto dayKey = "tavrin.water.day";
constexpr auto glassesKey = "tavrin.water.glasses";
constexpr auto remindersKey = "tavrin.water.reminders";

constexpr qint64 goalGlasses = 8;
constexpr qint64 mostGlasses = 20;
constexpr double reminderGapSeconds = 1800;
constexpr int firstReminderHour = 8;
constexpr int lastReminderHour = 21;
constexpr auto checkInterval = 60s;

} // namespace

WaterTracker::WaterTracker(Clock& clock, Preferences& preferences, Celebrations& celebrations)
    : m_clock(clock),
      m_preferences(preferences),
      m_celebrations(celebrations),
      m_day(Dates::dayKey(clock.now())),
      m_remindersOn(preferences.boolean(remindersKey).value_or(false)),
      m_lastGlass(clock.now()),
      m_timer(clock.repeat(checkInterval, [this] { check(); })) {
    // A stored count is valid just for the day stored with it; otherwise counting starts at 0.
    if (preferences.string(dayKey) == m_day)
        m_glasses = preferences.integer(glassesKey).value_or(0);
}

QString WaterTracker::countText() const {
    return QString("%1 of %2").arg(m_glasses).arg(goalGlasses);
}

double WaterTracker::level() const {
    return std::clamp(double(m_glasses) / goalGlasses, 0.0, 1.0);
}

void WaterTracker::setRemindersOn(bool isOn) {
    m_remindersOn = isOn;
    m_preferences.setBoolean(remindersKey, isOn);
    m_lastGlass = m_clock.now();
    emit changed();
}

void WaterTracker::logGlass() {
    // The day may have turned since the last check, and this glass must count towards the new one.
    rollDay();
    // Capping before adding holds the count at 20: 20 becomes 19, then 20 again.
    m_glasses = std::min(m_glasses, mostGlasses - 1) + 1;
    m_lastGlass = m_clock.now();
    m_isDue = false;
    save();
    emit changed();
    // Equality fires on reaching the goal and not on the ninth glass, but going from 8 to 7 and
    // back fires again.
    if (m_glasses == goalGlasses)
        m_celebrations.fire();
}

void WaterTracker::removeGlass() {
    // Raising 0 to 1 before subtracting keeps the count from going below zero.
    m_glasses = std::max<qint64>(m_glasses, 1) - 1;
    save();
    emit changed();
}

void WaterTracker::check() {
    // This comes first because yesterday's full count would otherwise hold back today's reminder.
    const bool isNewDay = rollDay();
    const QDateTime now = m_clock.now();
    const int hour = now.time().hour();
    // The last hour is included, so reminders can fall due from 8:00 until 21:59.
    const bool isDue = m_remindersOn && hour >= firstReminderHour && hour <= lastReminderHour &&
                       m_glasses < goalGlasses &&
                       Dates::secondsBetween(m_lastGlass, now) >= reminderGapSeconds;
    // A new day resets the count, which views must hear of even when the due flag stays the same.
    if (assign(m_isDue, isDue) || isNewDay)
        emit changed();
}

bool WaterTracker::rollDay() {
    if (!assign(m_day, Dates::dayKey(m_clock.now())))
        return false;
    m_glasses = 0;
    save();
    return true;
}

// The count first: a new day stored beside the old count would be believed at the next launch.
void WaterTracker::save() {
    m_preferences.setInteger(glassesKey, m_glasses);
    m_preferences.setString(dayKey, m_day);
}
