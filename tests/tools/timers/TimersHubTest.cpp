/*
 * Exercises the hub that gathers the focus timer, the countdown timers, the stopwatch and the
 * water tracker on one page and in one closed-island view. The fixture builds the real tools over
 * the same fakes and one clock, so advancing it moves all of them together. Tests then act through
 * the page or on a tool directly, and check what the hub shows as well as the tools' own state.
 */
#include "support/FocusEngine.h"
#include "support/Stage.h"
#include "tools/timers/FocusPlan.h"
#include "tools/timers/StopwatchReading.h"
#include "tools/timers/TimerDial.h"
#include "tools/timers/TimersHubTool.h"

#include <QAccessible>

using testing::IsSupersetOf;

struct Hub : testing::Test, FakeServices {
    void expectShown(std::initializer_list<QString> names) {
        EXPECT_THAT(stage.names(), IsSupersetOf(names));
    }
    // Asks for the wing anew before reading it, since what it shows depends on which tool ranks
    // highest at that moment. The text must be the only one there.
    void expectWing(const QString& text, int priority, std::optional<IslandMood> mood) {
        stage.showCompact(hub);
        EXPECT_EQ(stage.names(), QStringList{text});
        EXPECT_EQ(hub.compactPriority(), priority);
        EXPECT_EQ(hub.mood(), mood);
    }

    FocusTimerTool focus = makeFocusEngine(*this);
    TimeTool time{clock, preferences, sounds};
    WaterTracker water{clock, preferences, celebrations};
    TimersHubTool hub{focus, time, water};
    // Comes last so that it is destroyed first, while the tools behind its views still exist.
    Stage stage{clock, workspace};
};

TEST_F(Hub, EachRungOfTheLadderBeatsThoseBelow) {
    EXPECT_FALSE(hub.compactView());
    // Nothing started here is stopped again. Each new wing therefore has to win over those below
    // it, which are still running.
    time.toggleStopwatch();
    clock.advance(59050ms);
    expectWing("1:00", 7, {});

    water.setRemindersOn(true);
    clock.advance(31min);
    expectWing("Drink", 8, {});
    time.addTimer(24.95, "Tea");
    expectWing("24:57", 9, IslandMood::focused);
    focus.start();
    expectWing("25:00", 10, IslandMood::focused);
    // The timer of 24.95 min ends after 1,497 s and the focus block after 1,500 s. The timer's
    // notice is thus still up when the block ends, and the mood alone changes.
    clock.advance(1498s);
    expectWing("Tea done", 15, IslandMood::alert);
    clock.advance(2s);
    expectWing("Tea done", 15, IslandMood::celebrating);
}

TEST_F(Hub, TheDialTurnsClockwiseFromTheTop) {
    TimerDial dial;
    // Positions are measured from the centre with y growing downwards. Straight up gives 1 and not
    // 0, since a timer needs some length, and a hair to the left of it is almost a full turn,
    // 59.8, which gives 60.
    const std::array<int, 3> cases[] = {{0, -60, 1}, {60, 0, 15}, {0, 60, 30}, {-60, 0, 45}, {-1, -60, 60}};
    for (const auto& [x, y, minutes] : cases) {
        dial.turnTo(x, y);
        EXPECT_EQ(dial.minutes(), minutes);
    }
}

TEST_F(Hub, TheDialStartsPausesAndCancelsATimer) {
    stage.showPage(hub);
    stage.click("5m");
    clock.advance(1300ms);
    stage.click("Start");
    expectShown({"Timer, 5:00 left", "Running"});
    clock.advance(150s);
    stage.click("Pause");
    clock.advance(1min);
    // A click on the dial of a paused timer must not set a new length: Resume goes on from 2:30.
    stage.click("Timer, 2:30 left");
    stage.picture("timer-paused");
    stage.click("Resume");
    clock.advance(1s);
    expectShown({"Timer, 2:29 left"});
    stage.click("Cancel");
    EXPECT_TRUE(time.timers().isEmpty());
    expectShown({"Timer set to 5 minutes", "Start"});
}

TEST_F(Hub, TheDialPrefersARunningTimerAndDoesNotCountEndedOnes) {
    stage.showPage(hub);
    for (const double minutes : {1, 20, 30})
        time.addTimer(minutes, {});
    // The paused timer of 20 min still counts among the 3 running. The dial passes it over for the
    // one with 29:00 left, though it has less time to go, and shows it once no other is left.
    time.toggleTimer(time.timers()[1].id);
    expectShown({"3 running", "Timer, 1:00 left"});
    clock.advance(1min);
    expectShown({"2 running", "Timer, 29:00 left"});
    clock.advance(29min);
    expectShown({"Timer, 20:00 left"});
    // With a single timer left the count is not written at all.
    EXPECT_TRUE(stage.names().filter(" running").isEmpty());
}

TEST_F(Hub, TheFocusCardWalksThroughFourBlocks) {
    FocusPlan plan;
    plan.setTool(&focus);
    // Gives the position of the current segment, or the length of the list if none is current.
    const auto currentSegment = [&] {
        const QVariantList segments = plan.segments();
        return std::ranges::find(segments, true,
                                 [](const QVariant& s) { return s.toMap()["isCurrent"].toBool(); }) -
               segments.begin();
    };

    stage.showPage(hub);
    expectShown({"Block 1 of 4", "25:00", "Ready when you are", "25 on · 5 off", "Silent"});
    stage.click("Start focus");
    expectShown({"Focusing · rest at " + Dates::shortTime(at("2026-03-10 09:25")), "Pause focus"});
    clock.advance(25min);
    expectShown({"Block 1 of 4", "Nice work. Time for a rest."});
    clock.advance(5s);
    expectShown({"Rest is next"});

    // Four blocks and four rests make a round of eight. Segment 1 is the rest after block 1 and
    // still belongs to it, 2 is block 2, and after 7, the rest of block 4, the eighth step wraps
    // to segment 0 and block 1.
    for (int segment = 1; segment <= 8; ++segment) {
        EXPECT_EQ(currentSegment(), segment % 8);
        EXPECT_EQ(plan.blockNumber(), segment % 8 / 2 + 1);
        focus.start();
        // Jumps straight to the end of the segment. The short advance that follows lets the timer
        // notice it.
        clock.set(*focus.endDate());
        clock.advance(250ms);
    }
}

TEST_F(Hub, TheStopwatchKeepsItsLapsUntilItIsReset) {
    stage.showPage(hub);
    stage.click("Start stopwatch");
    expectShown({"0:00.0", "Tap Lap to mark a split"});
    clock.advance(10100ms);
    stage.click("Lap");
    expectShown({"1 lap"});
    clock.advance(15290ms);
    stage.click("Lap");
    stage.click("Pause stopwatch");
    clock.advance(1min);
    // The total of 25.39 s and the second lap of 15.29 s are both cut to tenths, and the paused
    // minute counts for neither.
    expectShown({"0:25.3", "2 laps", "Fastest 0:10.1", "Last 0:15.2"});
    stage.picture("stopwatch-paused");
    stage.click("Reset");
    expectShown({"0:00.0", "Laps appear here"});
    EXPECT_FALSE(stage.shows("Reset"));
}

TEST_F(Hub, TheStopwatchCutsToTenthsAndNeverRoundsUp) {
    // A moment of 2028 in seconds since 2001, as the marks are.
    const double mark = 851'860'800;
    // Differences of large times are inexact: 0.3 added to the mark and taken off again comes back
    // slightly below 0.3, and a bare cut would show 0.2. The allowance for this must be tiny,
    // because 0.09999 still has to read 0.0.
    const std::pair<double, QString> readings[] = {{0, "0:00.0"},
                                                   {0.0996, "0:00.0"},
                                                   {0.09999, "0:00.0"},
                                                   {59.99, "0:59.9"},
                                                   {65.37, "1:05.3"},
                                                   {3725, "62:05.0"},
                                                   {-1, "0:00.0"},
                                                   {mark + 0.3 - mark, "0:00.3"},
                                                   {(mark + 0.0996) - mark, "0:00.0"}};
    for (const auto& [seconds, text] : readings)
        EXPECT_EQ(StopwatchReading::text(seconds), text) << seconds;
}

TEST_F(Hub, TheGlassIsFilledByClicksAndEmptiedByItsMenuOrItsAction) {
    stage.showPage(hub);
    // The count is part of the button's name, so finding the next name also proves that the click
    // before was counted.
    stage.click("Log a glass of water. 0 of 8 today");
    stage.click("Log a glass of water. 1 of 8 today");
    stage.click("Remind me to drink water");
    stage.click("Log a glass of water. 2 of 8 today", Qt::RightButton);
    stage.click("Remove one glass");
    expectShown({"1 of 8", "Nudge every 30 min"});

    // The accessible object must offer the menu's removal as an action of its own, for those who
    // cannot open the menu with a right click.
    QAccessibleInterface* glass =
        QAccessible::queryAccessibleInterface(stage.find("Log a glass of water. 1 of 8 today"));
    ASSERT_TRUE(glass && glass->actionInterface());
    EXPECT_EQ(glass->role(), QAccessible::Button);
    EXPECT_EQ(glass->actionInterface()->actionNames(), (QStringList{"Press", "Remove one glass"}));
    EXPECT_GE(glass->parent()->indexOfChild(glass), 0);
    glass->actionInterface()->doAction("Press");
    glass->actionInterface()->doAction("Remove one glass");
    glass->actionInterface()->doAction("Remove one glass");
    expectShown({"Log a glass of water. 0 of 8 today"});
}
