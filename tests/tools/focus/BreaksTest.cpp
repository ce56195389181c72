/*
 * Break reminders and the screen-time tally are driven by a fake clock, fake idle time and a fake
 * front application. A test sets these, advances the clock and reads the outcome from the engine,
 * the page or the stored data. A second engine built on the same preferences shows what a restart
 * would find.
 */
#include "core/Persist.h"
#include "support/FocusEngine.h"
#include "support/Stage.h"
#include "tools/focus/BreaksTool.h"

using BreakKind = FocusTimerTool::BreakKind;

struct Breaks : testing::Test, FakeServices {
    UsageTally::Seconds stored(const QString& day) {
        return Persist::load<UsageTally::Seconds>(preferences, "tavrin.screentime." + day)
            .value_or(UsageTally::Seconds());
    }

    FocusTimerTool focus = makeFocusEngine(*this);
    BreaksTool tool{focus};
};

TEST_F(Breaks, ThePageSwitchesSnoozesAndFinishesAReminder) {
    Stage stage(clock, workspace);
    stage.showPage(tool);
    stage.click("Eye breaks");
    EXPECT_TRUE(stage.shows("Next in about 20 min"));
    EXPECT_TRUE(makeFocusEngine(*this).eyeBreaksOn());
    // 1195 of the 1200 seconds are gone. The hint rounds the last 5 down to 0 min while nothing is
    // due yet.
    clock.advance(1195s);
    EXPECT_TRUE(stage.shows("Next in about 0 min"));
    EXPECT_FALSE(tool.compactView());

    clock.advance(1min);
    EXPECT_EQ(sounds.played, QStringList{"Tink"});
    EXPECT_EQ(tool.mood(), IslandMood::alert);
    EXPECT_TRUE(stage.shows("Rest your eyes"));
    stage.picture("break-due");

    stage.click("5 min");
    clock.advance(295s);
    EXPECT_FALSE(stage.shows("Done"));
    clock.advance(5s);
    stage.click("Done");
    EXPECT_TRUE(stage.shows("Next in about 20 min"));
}

TEST_F(Breaks, TheEyesComeFirstAndStandingFollows) {
    clock.advance(1h);
    // The hour passed with both reminders off, yet it counts: both breaks are due 5 seconds after
    // they are switched on.
    focus.setStandBreaksOn(true);
    focus.setEyeBreaksOn(true);
    Stage stage(clock, workspace);
    for (const char* badge : {"Look away", "Stand up"}) {
        clock.advance(5s);
        stage.showCompact(tool);
        EXPECT_TRUE(stage.shows(badge));
        focus.finishBreak();
    }
}

TEST_F(Breaks, APauseCountsNothingAndBeingAwayIsABreak) {
    focus.setEyeBreaksOn(true);
    clock.advance(19min);
    // Idle for 120 or 300 seconds holds the count at 19 min. Below, 119 still counts as use, while
    // 300.1 is a break that starts the 20 min again.
    for (const double idle : {120, 300}) {
        presence.idle = idle;
        clock.advance(2min);
        EXPECT_EQ(focus.eyeHint(), "Next in about 1 min");
    }
    presence.idle = 119;
    clock.advance(1min);
    EXPECT_EQ(focus.dueBreak(), BreakKind::eyes);

    presence.idle = 300.1;
    clock.advance(5s);
    EXPECT_FALSE(focus.dueBreak());
    EXPECT_EQ(focus.eyeHint(), "Next in about 20 min");
}

TEST_F(Breaks, TheTallyIsSavedOnceAMinute) {
    clock.advance(10s);
    EXPECT_TRUE(focus.usage().isEmpty());
    applications.front = {.name = "Editor"};
    clock.advance(50s);
    EXPECT_TRUE(stored("2026-03-10").isEmpty());
    clock.advance(30s);
    // The save came 65 seconds in, 55 of them with Editor in front. The other 25 are still only in
    // memory.
    EXPECT_EQ(stored("2026-03-10").value("Editor"), 55);
    EXPECT_EQ(focus.usage().value("Editor"), 80);
}

TEST_F(Breaks, TheTallyLosesNothingAtMidnightOrAtQuit) {
    clock.set(at("2026-03-10 23:59:50"));
    preferences.setData("tavrin.screentime.2026-03-11", R"({"Editor":100})");
    {
        UsageTally tally(clock, preferences);
        tally.record("Editor", 5);
        // The first record after midnight writes out the old day and puts its own 5 seconds wholly
        // on the new one. The end of the scope destroys the tally, which saves them on top of the
        // stored 100.
        clock.set(at("2026-03-11 00:00:03"));
        tally.record("Editor", 5);
        EXPECT_EQ(stored("2026-03-10").value("Editor"), 5);
    }
    EXPECT_EQ(stored("2026-03-11").value("Editor"), 105);
}
