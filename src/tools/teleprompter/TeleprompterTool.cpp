/*
 * Works out how far the script has risen from a starting offset, a starting time and the speed, so
 * no timer moves it here. Whatever changes the movement midway first calls `rebase`, which folds
 * the distance covered so far into the starting offset. Script, speed and size are saved as they
 * are set; the position is not.
 */
#include "tools/teleprompter/TeleprompterTool.h"

#include "core/Clock.h"
#include "core/Preferences.h"
#include "core/Text.h"

namespace {

constexpr auto scriptKey = "tavrin.prompter.script";
constexpr auto speedKey = "tavrin.prompter.speed";
constexpr auto sizeKey = "tavrin.prompter.size";

} // namespace

TeleprompterTool::TeleprompterTool(Clock& clock, Preferences& preferences)
    : IslandTool("teleprompter", "Teleprompter", "text.alignleft", "Writing"),
      m_clock(clock),
      m_preferences(preferences),
      m_script(preferences.string(scriptKey).value_or(QString())),
      m_speed(preferences.real(speedKey).value_or(28)),
      m_fontSize(preferences.real(sizeKey).value_or(20)) {}

void TeleprompterTool::setScript(const QString& script) {
    m_script = script;
    m_preferences.setString(scriptKey, script);
    emit changed();
}

void TeleprompterTool::setSpeed(double speed) {
    m_speed = speed;
    m_preferences.setReal(speedKey, speed);
    emit changed();
}

void TeleprompterTool::setFontSize(double size) {
    m_fontSize = size;
    m_preferences.setReal(sizeKey, size);
    emit changed();
}

double TeleprompterTool::offset(double time) const {
    // From 100 points at second 10, a speed of 28 gives 170 at second 12.5.
    return m_offsetAtStart + (m_isPlaying ? (time - m_startedAt) * m_speed : 0);
}

void TeleprompterTool::start() {
    // A script of nothing but spaces and breaks does not start.
    if (Text::trimSpacesAndBreaks(m_script).isEmpty())
        return;
    m_offsetAtStart = 0;
    m_startedAt = m_clock.referenceSeconds();
    m_isRunning = m_isPlaying = true;
    emit changed();
}

void TeleprompterTool::togglePause() {
    // On resuming, this moves the starting time to now, so the pause itself adds no distance.
    rebase();
    m_isPlaying = !m_isPlaying;
    emit changed();
}

void TeleprompterTool::changeSpeed(double delta) {
    // Without this the new speed would apply to the time already played: after 10 seconds, going
    // from 28 to 40 would jump from 280 points to 400.
    rebase();
    setSpeed(std::clamp(m_speed + delta, 8.0, 120.0));
}

void TeleprompterTool::stop() {
    m_isRunning = m_isPlaying = false;
    m_offsetAtStart = 0;
    emit changed();
}

void TeleprompterTool::rebase() {
    const double now = m_clock.referenceSeconds();
    m_offsetAtStart = offset(now);
    m_startedAt = now;
}

void TeleprompterTool::step(double points) {
    rebase();
    // Stepping back stops at the beginning; stepping ahead has no limit here.
    m_offsetAtStart = std::max(0.0, m_offsetAtStart + points);
    emit changed();
}
