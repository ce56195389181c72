/*
 * The focus timer is taken through start, pause, presets and the end of a phase, and the sounds
 * that go with it are checked on a fake stream. Each test drives one engine by the fake clock.
 * Where a setting has to outlive the engine, a new one is built on the same preferences and asked
 * for it.
 */
#include "support/FocusEngine.h"
#include "support/Stage.h"
#include "tools/focus/SoundsTool.h"

using Phase = FocusTimerTool::Phase;

struct FocusTimer : testing::Test, FakeServices {
    FocusTimerTool focus = makeFocusEngine(*this);
};

TEST_F(FocusTimer, PausingKeepsTheTimeLeft) {
    focus.start();
    clock.advance(899600ms);
    focus.pause();
    clock.advance(1h);
    // 1500 - 899.6 leaves 600.4 s, and the hour in pause takes nothing off. The text rounds up, so
    // a started second still shows: 10:01.
    EXPECT_DOUBLE_EQ(focus.remaining(), 600.4);
    EXPECT_EQ(focus.remainingText(), "10:01");
    EXPECT_FALSE(focus.pomodoroCompact());

    focus.start();
    EXPECT_EQ(focus.endDate(), clock.now().addMSecs(600400));
    focus.reset();
    EXPECT_FALSE(focus.isRunning());
    EXPECT_EQ(focus.remainingText(), "25:00");
}

TEST_F(FocusTimer, OnlyAFocusPhaseCountsButBothEndWithSoundAndBadge) {
    for (const Phase next : {Phase::rest, Phase::focus}) {
        focus.start();
        // However far the clock jumps, just the running phase ends, and the next one waits, full
        // and stopped. The second pass ends a rest, so the session count and the celebration stay
        // at 1.
        clock.set(clock.now().addSecs(7200)); // asleep past the end
        clock.advance(250ms);
        EXPECT_EQ(focus.phase(), next);
        EXPECT_FALSE(focus.isRunning());
        EXPECT_EQ(focus.remaining(), focus.length(next));
        EXPECT_EQ(focus.completedSessions(), 1);
        EXPECT_EQ(celebrations.burstID(), 1);

        Stage stage(clock, workspace);
        stage.show(focus.pomodoroCompact().value(), {72, 24}, true);
        EXPECT_TRUE(stage.shows("Done"));
        clock.advance(5s);
        EXPECT_FALSE(focus.pomodoroCompact());
    }
    EXPECT_EQ(sounds.played, QStringList({"Glass", "Glass"}));
}

TEST_F(FocusTimer, APresetRefillsOnlyAPausedPhaseAndAStoredOneIsHeldInRange) {
    focus.cyclePreset();
    EXPECT_EQ(focus.remainingText(), "50:00");
    focus.start();
    // Changed during a run, the preset is stored for later, as the new engine's 90:00 shows, but
    // the running phase keeps its 50 minutes.
    focus.cyclePreset();
    clock.advance(1s);
    EXPECT_EQ(focus.remainingText(), "49:59");
    EXPECT_EQ(makeFocusEngine(*this).remainingText(), "90:00");

    // A stored index outside the presets still gives usable lengths: 7 a rest of 900 s, and -4 the
    // first preset's focus of 1500 s.
    preferences.setInteger("tavrin.focus.preset", 7);
    FocusTimerTool stored = makeFocusEngine(*this);
    EXPECT_EQ(stored.length(Phase::rest), 900);
    stored.cyclePreset();
    EXPECT_EQ(stored.preset(), 2);
    preferences.setInteger("tavrin.focus.preset", -4);
    EXPECT_EQ(makeFocusEngine(*this).length(Phase::focus), 1500);
}

TEST_F(FocusTimer, TheSoundBathAccompaniesFocusPhasesOnly) {
    focus.start();
    focus.setFocusSoundOn(true);
    EXPECT_EQ(focus.playingNoise(), SoundScene::soundBath);
    focus.pause();
    EXPECT_FALSE(soundStream.isPlaying());
    focus.start();
    EXPECT_TRUE(soundStream.isPlaying());
    // No time passed before the pause, so 25 min end the focus phase. The next start begins the
    // rest, which has to stay silent although the setting is still on.
    clock.advance(25min);
    focus.start();
    EXPECT_FALSE(focus.playingNoise());
    EXPECT_FALSE(soundStream.isPlaying());
    EXPECT_TRUE(makeFocusEngine(*this).focusSoundOn());
}

TEST_F(FocusTimer, ASceneThatTheUserChoseOutlastsTheFocus) {
    focus.setFocusSoundOn(true);
    // Rain is picked by hand before the phase begins, so start() must not replace it with the
    // sound bath, nor pause() stop it.
    focus.toggleNoise(SoundScene::rain);
    focus.start();
    focus.pause();
    EXPECT_EQ(focus.playingNoise(), SoundScene::rain);
    EXPECT_TRUE(soundStream.isPlaying());
}

TEST_F(FocusTimer, TheSoundsPagePlaysSwitchesAndStops) {
    const SoundsTool tool(focus);
    Stage stage(clock, workspace);
    stage.showPage(tool);
    stage.click("Play Rain");
    EXPECT_EQ(soundStream.volume, 0.5);
    stage.click("Play Wind chimes");
    EXPECT_EQ(focus.playingNoise(), SoundScene::chimes);
    EXPECT_TRUE(stage.shows("Play Rain"));
    stage.click("Stop Wind chimes");
    EXPECT_FALSE(soundStream.isPlaying());
}
