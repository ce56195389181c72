/*
 * Runs timers and countdowns on a fake clock and checks their ends, their notices and what is
 * stored. Most tests call TimeTool directly, while the page and the closed island are read through
 * a Stage. A second TimeTool over the same preferences shows what would be there after a relaunch.
 */
#include "tools/time/TimeTool.h"

#include "support/FakeServices.h"
#include "support/Stage.h"
#include "tools/time/CountdownTool.h"
#include "tools/time/TimeTexts.h"

using testing::ElementsAre;
using testing::Field;

struct Time : testing::Test, FakeServices {
    TimeTool time{clock, preferences, sounds};
};

TEST_F(Time, ATimerPausesResumesAndEndsWithItsNotice) {
    // The number of waiting callbacks before any timer exists. The tool must come back to it while
    // its one timer is paused, and again after the notice has gone.
    const qsizetype idle = clock.pendingCount();
    // Zero, negative and not-a-number lengths are ignored, so the timer added next is the only
    // one.
    for (const double minutes : {0.0, -5.0, std::nan("")})
        time.addTimer(minutes, "never");
    time.addTimer(1.5, " \t");
    ASSERT_EQ(time.timers().size(), 1);

    clock.advance(47700ms);
    time.toggleTimer(time.timers()[0].id);
    clock.advance(10min);
    // 90 s less 47.7 s leaves 42.3 s, and the ten minutes of pause take nothing from it.
    EXPECT_DOUBLE_EQ(time.timers()[0].pausedRemaining, 42.3);
    EXPECT_FALSE(time.compactView());
    EXPECT_EQ(clock.pendingCount(), idle);

    time.toggleTimer(time.timers()[0].id);
    clock.advance(42s);
    EXPECT_TRUE(sounds.played.isEmpty());
    clock.advance(500ms);
    EXPECT_EQ(sounds.played, QStringList{"Glass"});
    // A blank label is replaced by the length in whole minutes, so 1.5 reads as 1.
    EXPECT_EQ(time.finishedLabel(), "1 min timer done");
    clock.advance(8s);
    EXPECT_FALSE(time.finishedLabel());
    EXPECT_EQ(clock.pendingCount(), idle);
}

TEST_F(Time, TimersThatRanOutDuringSleepEndOnWaking) {
    time.addTimer(20, "Tea");
    time.addTimer(10, " Egg ");
    // Jumps an hour ahead, past both ends at once. Each timer still has to sound, and the label
    // keeps its spaces as typed.
    clock.set(clock.now().addSecs(3600));
    clock.advance(500ms);
    EXPECT_EQ(sounds.played.size(), 2);
    EXPECT_EQ(time.finishedLabel(), " Egg  done");
}

TEST_F(Time, TheClosedIslandCountsDownTheSoonestTimer) {
    time.addTimer(75, {});
    time.addTimer(1, "Egg");
    Stage stage(clock, workspace);
    const auto wing = [&] {
        stage.showCompact(time);
        return stage.names();
    };
    EXPECT_THAT(wing(), ElementsAre("1:00"));
    clock.advance(51s);
    // Reads the view already on show without building it anew, so this also proves that it ticks
    // by itself.
    EXPECT_THAT(stage.names(), ElementsAre("0:09"));
    clock.advance(9s);
    EXPECT_THAT(wing(), ElementsAre("Egg done"));
    clock.advance(8s);
    // 75 min less the 68 s gone by is 4,432 s, or 1:13:52.
    EXPECT_THAT(wing(), ElementsAre("1:13:52"));
}

TEST_F(Time, CountdownsAreKeptInDateOrder) {
    time.addCountdown(" Trip ", at("2026-06-01 00:00"));
    time.addCountdown("Visa", at("2026-06-01 00:00"));
    time.addCountdown("Past", at("2001-01-01 00:01"));
    time.addCountdown("  ", at("2026-04-01 00:00"));
    const auto titled = [](const char* title) { return Field(&TimeTool::Countdown::title, title); };
    // Titles are trimmed, a blank one is not added, and a date in the past is allowed.
    EXPECT_THAT(TimeTool(clock, preferences, sounds).countdowns(),
                ElementsAre(titled("Past"), titled("Trip"), titled("Visa")));
    // Dates are stored as seconds since the start of 2001, so one minute past midnight that day is
    // 60.
    EXPECT_TRUE(preferences.data("tavrin.countdowns")->startsWith(R"([{"date":60,"id":")"));
}

TEST_F(Time, TheCountdownPageAddsCountsAndRemoves) {
    const CountdownTool tool(time);
    const QString hint = "Add a launch, exam, trip or birthday and see how long is left.";
    Stage stage(clock, workspace);
    stage.showPage(tool);
    EXPECT_TRUE(stage.shows(hint));
    // The date offered is a week after the page opened. With 3 s gone the time left is just under
    // 7 days and is cut to 6 d 23 h.
    clock.advance(3s);
    stage.click("What are you counting down to?");
    stage.type("Exam\n");
    stage.click("Add");
    ASSERT_EQ(time.countdowns().size(), 1);
    EXPECT_TRUE(stage.shows("6 d 23 h"));
    EXPECT_FALSE(stage.shows(hint));

    clock.set(clock.now().addDays(7));
    clock.advance(1min);
    EXPECT_TRUE(stage.shows("Passed"));
    stage.click("Remove countdown");
    EXPECT_TRUE(stage.shows(hint));
}

TEST(TimeTexts, TimeLeftIsCutNotRounded) {
    const std::pair<double, QString> cases[] = {{0, "Passed"},      {-5, "Passed"},
                                                {59, "0 h 0 min"},  {86399, "23 h 59 min"},
                                                {86400, "1 d 0 h"}, {1e6, "11 d 13 h"}};
    // From a day upwards the minutes are dropped: 1e6 s is 11 days and 13.8 hours, which reads 11
    // d 13 h.
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimeTexts::left(seconds, 0), text);
}
