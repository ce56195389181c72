/*
 * Adds up seconds per application for the current day, with `record` changing the day, adding and
 * saving in turn, and `m_isSaved` keeping `save` from writing an unchanged tally.
 */
#include "tools/focus/UsageTally.h"

#include "core/Clock.h"
#include "core/Persist.h"

namespace {

constexpr auto keyPrefix = "tavrin.screentime.";
constexpr double secondsBetweenSaves = 60;

} // namespace

UsageTally::UsageTally(Clock& clock, Preferences& preferences)
    : m_clock(clock), m_preferences(preferences), m_lastSave(clock.referenceSeconds()) {
    load(Dates::dayKey(clock.now()));
}

void UsageTally::record(const QString& application, double seconds) {
    if (const QString today = Dates::dayKey(m_clock.now()); today != m_day) {
        // The old tally must be saved before `load` replaces `m_day` and `m_seconds`, as `save`
        // builds its key from `m_day`.
        save();
        load(today);
    }
    if (application.isEmpty())
        return;
    // Seconds reported after midnight go wholly to the new day.
    m_seconds[application] += seconds;
    m_isSaved = false;
    if (const double now = m_clock.referenceSeconds(); now - m_lastSave > secondsBetweenSaves) {
        save();
        m_lastSave = now;
    }
}

void UsageTally::load(const QString& day) {
    m_day = day;
    m_seconds = Persist::load<Seconds>(m_preferences, keyPrefix + day).value_or(Seconds());
}

void UsageTally::save() {
    if (!std::exchange(m_isSaved, true))
        Persist::save(m_preferences, m_seconds, keyPrefix + m_day);
}
