/*
 * Declares one engine that several views share: a countdown, the ambience and the break reminders,
 * all announced through the single signal `changed`. The countdown counts as running exactly while
 * it has an end date. The reminders have a timer of their own and advance with activity, whether
 * the countdown runs or not. The switches and the preset are kept in the preferences; the counts,
 * the volume and the phase start afresh with each engine.
 */
#pragma once

#include "core/Clock.h"
#include "framework/IslandTool.h"
#include "tools/focus/NoisePlayer.h"
#include "tools/focus/UsageTally.h"

#include <deque>

class Applications;
class Celebrations;
class UserPresence;
class SystemSounds;

/// The engine of the focus and rest countdown, of the ambience that plays, and of the reminders that fall due
/// with active time at the computer.
class FocusTimerTool : public IslandTool {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tools come from the catalogue")
    Q_PROPERTY(bool isResting READ isResting NOTIFY changed)
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY changed)
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY changed)
    Q_PROPERTY(bool focusSoundOn READ focusSoundOn WRITE setFocusSoundOn NOTIFY changed)
    Q_PROPERTY(int playingScene READ playingScene NOTIFY changed)
    Q_PROPERTY(double noiseVolume READ noiseVolume WRITE setNoiseVolume NOTIFY changed)
    Q_PROPERTY(bool eyeBreaksOn READ eyeBreaksOn WRITE setEyeBreaksOn NOTIFY changed)
    Q_PROPERTY(bool standBreaksOn READ standBreaksOn WRITE setStandBreaksOn NOTIFY changed)
    Q_PROPERTY(QString eyeHint READ eyeHint NOTIFY changed)
    Q_PROPERTY(QString standHint READ standHint NOTIFY changed)
    Q_PROPERTY(QString dueTitle READ dueTitle NOTIFY changed)
    Q_PROPERTY(QString dueInstruction READ dueInstruction NOTIFY changed)

public:
    enum class Phase { focus, rest };
    enum class BreakKind { eyes, stand };

    FocusTimerTool(Clock& clock, Preferences& preferences, Celebrations& celebrations, SystemSounds& sounds,
                   SoundStream& stream, UserPresence& presence, Applications& applications);

    Phase phase() const { return m_phase; }
    bool isResting() const { return m_phase == Phase::rest; }
    // False both for a paused phase and for one not yet started; only `remaining` differs.
    bool isRunning() const { return m_endDate.has_value(); }
    const std::optional<QDateTime>& endDate() const { return m_endDate; }
    /// In seconds. While the phase runs, a change is announced once for each whole second.
    double remaining() const { return m_remaining; }
    // Minutes and seconds, rounded up to the whole second. Minutes don't turn into hours, so the
    // longest preset starts at 90:00.
    QString remainingText() const;
    /// True for a few seconds after a phase has ended.
    bool celebrating() const { return m_celebrating; }
    // Counts focus phases that ran to their end, not rests and not phases that were reset.
    int completedSessions() const { return m_completedSessions; }
    // As stored, so possibly out of range; `length` clamps it.
    qint64 preset() const { return m_preset; }
    /// In seconds, under the current preset.
    double length(Phase phase) const;
    // The badge of a finished phase goes before the countdown; none while paused or idle.
    std::optional<View> pomodoroCompact() const;

    // Begins the current phase, or resumes it with the time that was left.
    Q_INVOKABLE void start();
    Q_INVOKABLE void pause();
    // Returns to the full length of the current phase: a reset rest remains a rest.
    Q_INVOKABLE void reset();
    /// A running phase keeps its end.
    Q_INVOKABLE void cyclePreset();

    bool focusSoundOn() const { return m_focusSoundOn; }
    void setFocusSoundOn(bool isOn);
    std::optional<SoundScene> playingNoise() const { return m_playingNoise; }
    // The scene that already plays is stopped; any other replaces it.
    void toggleNoise(SoundScene scene);
    double noiseVolume() const { return m_noiseVolume; }
    void setNoiseVolume(double volume);
    /// For views, which know a scene by its number; -1 is none.
    int playingScene() const { return m_playingNoise ? int(*m_playingNoise) : -1; }
    // The number must be that of a scene. It is cast unchecked, so -1 may not be passed back.
    Q_INVOKABLE void toggleScene(int scene) { toggleNoise(SoundScene(scene)); }

    bool eyeBreaksOn() const { return m_eyes.isOn; }
    bool standBreaksOn() const { return m_stand.isOn; }
    void setEyeBreaksOn(bool isOn) { switchReminder(m_eyes, isOn); }
    void setStandBreaksOn(bool isOn) { switchReminder(m_stand, isOn); }
    QString eyeHint() const { return m_eyes.hint("The 20-20-20 rule for tired eyes"); }
    QString standHint() const { return m_stand.hint("A nudge to move"); }

    std::optional<BreakKind> dueBreak() const { return m_dueBreak; }
    /// Empty while no break is due.
    QString dueTitle() const;
    QString dueInstruction() const;
    std::optional<View> breakCompact() const;
    // Starts the due reminder's count again from zero; the other one keeps its count.
    Q_INVOKABLE void finishBreak();
    // Brings the same reminder back after five more minutes of activity.
    Q_INVOKABLE void snoozeBreak();

    const UsageTally::Seconds& usage() const { return m_usage.seconds(); }

private:
    struct Reminder {
        const char* key;
        double dueAtSeconds;
        bool isOn = false;
        /// Counted whether it is on or not.
        double activeSeconds = 0;

        // As time also counts while the reminder is off, one switched on late can be due at the
        // next activity tick: 1500 active seconds already exceed the 1200 of the eyes.
        bool isDue() const { return isOn && activeSeconds >= dueAtSeconds; }
        QString hint(const QString& whileOff) const;
    };

    // The shared part of pausing, resetting and finishing. It keeps the time left and emits
    // nothing.
    void stop();
    void tick();
    void finish();
    void setNoise(std::optional<SoundScene> scene);
    void syncFocusSound();

    void watchActivity();
    void activityTick();
    void switchReminder(Reminder& reminder, bool isOn);
    // Gives the stand reminder when no break is due, so check `m_dueBreak` first.
    Reminder& dueReminder() { return m_dueBreak == BreakKind::eyes ? m_eyes : m_stand; }

    // These are references, so the objects must outlive the engine.
    Clock& m_clock;
    Preferences& m_preferences;
    Celebrations& m_celebrations;
    SystemSounds& m_sounds;
    UserPresence& m_presence;
    Applications& m_applications;

    // Must stay declared before `m_remaining`: members are initialised in this order, and the
    // first remaining time is computed from the preset.
    qint64 m_preset;
    Phase m_phase = Phase::focus;
    double m_remaining;
    std::optional<QDateTime> m_endDate;
    bool m_celebrating = false;
    int m_completedSessions = 0;
    Clock::Timer m_timer;
    // A queue rather than one timer, so that a new celebration doesn't replace an earlier one's
    // timer.
    std::deque<Clock::Timer> m_celebrationEnds;

    NoisePlayer m_noise;
    bool m_focusSoundOn;
    std::optional<SoundScene> m_playingNoise;
    double m_noiseVolume = 0.5;
    // True while the ambience was begun by the focus phase, which then also has to end it.
    bool m_soundStartedByFocus = false;

    Reminder m_eyes{"tavrin.breaks.eyes", 20 * 60};
    Reminder m_stand{"tavrin.breaks.stand", 50 * 60};
    // Set by the activity tick, and kept until the break is finished or snoozed or the user has
    // been away.
    std::optional<BreakKind> m_dueBreak;
    UsageTally m_usage;
    // Separate from `m_timer`, which exists only while a phase runs.
    Clock::Timer m_activityTimer;
};
