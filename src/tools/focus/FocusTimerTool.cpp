/*
 * Runs the countdown that alternates between focus and rest, and the ambience that can accompany
 * it. Starting fixes an end date; a repeating timer then compares it with the clock until the
 * phase is over, when the other phase is set up but left waiting for a new start. Starting and
 * stopping also bring the ambience in line with the countdown. The private steps leave most
 * announcements to their callers, which emit `changed` once the state is complete.
 */
#include "tools/focus/FocusTimerTool.h"

#include "core/Dates.h"
#include "core/Numbers.h"
#include "core/Preferences.h"
#include "framework/Celebrations.h"
#include "platform/SystemSounds.h"

#include <array>
#include <cmath>

namespace {

constexpr auto presetKey = "tavrin.focus.preset";
constexpr auto soundKey = "tavrin.focus.sound";
// Shorter than a second, so that the shown second changes at most a quarter of a second late.
constexpr auto tickInterval = 250ms;
constexpr auto celebrationTime = 5s;

struct Preset {
    int focusMinutes;
    int restMinutes;
};
constexpr std::array<Preset, 3> presets{{{25, 5}, {50, 10}, {90, 15}}};
constexpr qint64 presetCount = presets.size();

} // namespace

FocusTimerTool::FocusTimerTool(Clock& clock, Preferences& preferences, Celebrations& celebrations,
                               SystemSounds& sounds, SoundStream& stream, UserPresence& presence,
                               Applications& applications)
    : IslandTool("focus", "Focus", "timer", "Other"),
      m_clock(clock),
      m_preferences(preferences),
      m_celebrations(celebrations),
      m_sounds(sounds),
      m_presence(presence),
      m_applications(applications),
      m_preset(preferences.integer(presetKey).value_or(0)),
      m_remaining(length(Phase::focus)),
      m_noise(stream),
      m_focusSoundOn(preferences.boolean(soundKey).value_or(false)),
      m_usage(clock, preferences) {
    watchActivity();
}

double FocusTimerTool::length(Phase phase) const {
    // The stored number may be out of range: 7 gives the last preset and -2 the first.
    const Preset& row = presets[std::clamp<qint64>(m_preset, 0, presetCount - 1)];
    return 60.0 * (phase == Phase::focus ? row.focusMinutes : row.restMinutes);
}

QString FocusTimerTool::remainingText() const {
    // Rounded up, so that 1499.2 seconds read 25:00 and 00:00 doesn't show while time is left.
    const qint64 seconds = Numbers::truncated(std::ceil(m_remaining));
    return QString::asprintf("%02lld:%02lld", seconds / 60, seconds % 60);
}

std::optional<View> FocusTimerTool::pomodoroCompact() const {
    if (m_celebrating)
        return View{"Focus/FocusDoneBadge"};
    if (isRunning())
        return View::of("Focus/FocusCompactView", this);
    return std::nullopt;
}

void FocusTimerTool::start() {
    m_celebrating = false;
    // Time is measured against a fixed end, so late ticks don't add up to a drift. After a pause
    // `m_remaining` holds what was left, which makes this a resume as well.
    m_endDate = Dates::adding(m_clock.now(), m_remaining);
    m_timer = m_clock.repeat(tickInterval, [this] { tick(); });
    syncFocusSound();
    emit changed();
}

void FocusTimerTool::pause() {
    stop();
    emit changed();
}

void FocusTimerTool::reset() {
    // Must come before the new length is set, because `stop` overwrites `m_remaining` in a running
    // phase.
    stop();
    m_celebrating = false;
    m_remaining = length(m_phase);
    emit changed();
}

void FocusTimerTool::cyclePreset() {
    // After the last preset comes the first: (2 + 1) % 3 is 0. The `min` keeps the addition from
    // overflowing on the largest stored number.
    m_preset = (std::min(m_preset, std::numeric_limits<qint64>::max() - 1) + 1) % presetCount;
    m_preferences.setInteger(presetKey, m_preset);
    if (!isRunning())
        m_remaining = length(m_phase);
    emit changed();
}

void FocusTimerTool::stop() {
    m_timer.reset();
    // The time left has to be read before the end date goes, and the sound is synced afterwards,
    // since `isRunning` looks at that date.
    if (m_endDate)
        m_remaining = std::max(0.0, Dates::secondsBetween(m_clock.now(), *m_endDate));
    m_endDate.reset();
    syncFocusSound();
}

void FocusTimerTool::tick() {
    // The end date is there, as the timer lives only between `start` and `stop`.
    const double left = Dates::secondsBetween(m_clock.now(), *m_endDate);
    if (left <= 0)
        finish();
    else if (std::ceil(std::exchange(m_remaining, left)) != std::ceil(left))
        emit changed();
}

void FocusTimerTool::finish() {
    stop();
    const bool wasFocus = m_phase == Phase::focus;
    m_phase = wasFocus ? Phase::rest : Phase::focus;
    m_remaining = length(m_phase);
    m_celebrating = true;
    if (wasFocus) {
        ++m_completedSessions;
        m_celebrations.fire();
    }
    m_sounds.play("Glass");
    // All delays are equally long, so they end in the order they were added and the one that fires
    // is at the front.
    m_celebrationEnds.push_back(m_clock.delay(celebrationTime, [this] {
        m_celebrationEnds.pop_front();
        m_celebrating = false;
        emit changed();
    }));
    emit changed();
}

void FocusTimerTool::setFocusSoundOn(bool isOn) {
    m_focusSoundOn = isOn;
    m_preferences.setBoolean(soundKey, isOn);
    syncFocusSound();
    emit changed();
}

void FocusTimerTool::toggleNoise(SoundScene scene) {
    setNoise(m_playingNoise == scene ? std::nullopt : std::optional(scene));
    emit changed();
}

void FocusTimerTool::setNoiseVolume(double volume) {
    m_noiseVolume = volume;
    m_noise.setVolume(float(volume));
    emit changed();
}

// Emits nothing; callers announce the change. The volume is passed along because it may have been
// set while nothing played.
void FocusTimerTool::setNoise(std::optional<SoundScene> scene) {
    m_playingNoise = scene;
    if (scene)
        m_noise.play(*scene, float(m_noiseVolume));
    else
        m_noise.pause();
}

// Has to run after any change to the switch or to whether the countdown runs. Noise that was
// already playing is neither replaced nor marked, so it outlasts the focus phase. Clearing the
// mark in the same step keeps a second call from stopping noise chosen later.
void FocusTimerTool::syncFocusSound() {
    if (m_focusSoundOn && isRunning() && m_phase == Phase::focus) {
        if (!m_playingNoise) {
            setNoise(SoundScene::soundBath);
            m_soundStartedByFocus = true;
        }
    } else if (std::exchange(m_soundStartedByFocus, false)) {
        setNoise(std::nullopt);
    }
}
