/*
 * Each home widget is shown alone on the page, and the names on it are compared with the state of
 * the real tool behind it. The tools run on fake services, so the time, the forecast and the
 * battery readings are in the test's hands. Clicks go through the page as well, to tell what a
 * widget does itself from what opens its tool.
 */
#include "tools/home/Widgets.h"

#include "../weather/ForecastAnswer.h"
#include "framework/ToolRegistry.h"
#include "support/FakeServices.h"
#include "support/Stage.h"
#include "tools/clipboard/ClipboardTool.h"
#include "tools/focus/FocusTimerTool.h"
#include "tools/home/HomeTool.h"
#include "tools/notes/TodosTool.h"
#include "tools/school/DeadlinesTool.h"
#include "tools/shelf/ShelfTool.h"
#include "tools/system/StatsTool.h"
#include "tools/system/SystemTool.h"
#include "tools/time/TimeTool.h"
#include "tools/timers/TimersHubTool.h"
#include "tools/timers/WaterTracker.h"
#include "tools/weather/WeatherTool.h"

using testing::IsSupersetOf;

// Members are built in the order written and destroyed in reverse. A tool therefore has to stand
// below the ones it is given, and the stage stays last so that its page goes before the tools it
// shows.
struct Widgets : testing::Test, FakeServices {
    /// The names on the page when it holds only this widget.
    QStringList show(HomeWidget widget, WidgetSize size) {
        // The old page goes first, since leaving it ends an edit. finishEditing() then turns the
        // draft into the layout that the new page shows.
        stage.clear();
        home.setDraft({{widget, size}});
        home.finishEditing();
        stage.showPage(home);
        return stage.names();
    }

    FocusTimerTool focus{clock, preferences, celebrations, sounds, soundStream, presence, applications};
    TimeTool time{clock, preferences, sounds};
    WaterTracker water{clock, preferences, celebrations};
    TimersHubTool hub{focus, time, water};
    NotesTool notes{clock, preferences, celebrations, pins};
    TodosTool todos{notes};
    SchoolTool school{clock, preferences, celebrations};
    DeadlinesTool deadlines{school};
    SystemTool system{clock, probe, displaySleep, appearance, appleScript};
    StatsTool stats{system, clock, probe, applications, bluetooth};
    ShelfTool shelf{preferences};
    ClipboardTool clipboard{clock, pasteboard, pasteboardReader};
    WeatherTool weather{clock, preferences, http};
    HomeTool home{{&hub, &todos, &deadlines, &stats, &shelf, &clipboard, &weather}, preferences};
    ToolRegistry registry{
        {.tools = {&home, &todos}, .homeID = "home"}, clock, preferences, celebrations, pins};
    Stage stage{clock, workspace};
};

TEST_F(Widgets, UpNextListsWhatRunsThenWhatIsDatedAndLeavesOutWhatHasEnded) {
    // The clock starts at 9:00 and moves on one minute. By then this timer has run out, and Past
    // was over from the start.
    time.addTimer(1, "Ended");
    time.addTimer(5, "Tea");
    focus.start();
    time.addCountdown("Trip", at("2026-03-13 11:01"));
    school.addDeadline("Essay", at("2026-03-10 19:01"));
    school.addDeadline("Past", at("2026-03-10 08:00"));
    clock.advance(1min);

    const QStringList names = show(HomeWidget::upNext, WidgetSize::large);
    // The focus phase leads although Tea ends sooner. Dated things follow by date, not in the
    // order they were added: at 9:01, Essay at 19:01 is 10h 0m away and Trip 3 days and 2 hours.
    EXPECT_THAT(names.mid(names.indexOf("4 coming up") + 1),
                testing::ElementsAre("Focus", "24:00 left", "Tea", "4:00", "Essay", "in 10h 0m", "Trip",
                                     "in 3 days"));
    clock.advance(1s);
    EXPECT_TRUE(stage.shows("3:59"));

    // Less than a minute counts as 1 min, and other times are rounded down: 3599 s is 59 min. From
    // 86400 s on it counts days, and a week ahead it gives the date, 10 + 7 = 17 Mar.
    const std::pair<int, QString> phrases[] = {{30, "in 1 min"},
                                               {3599, "in 59 min"},
                                               {86399, "in 23h 59m"},
                                               {86400, "in 1 day"},
                                               {7 * 86400, "17 Mar"}};
    for (const auto& [seconds, phrase] : phrases)
        EXPECT_EQ(UpNextWidget::relative(clock.now().addSecs(seconds), clock.now()), phrase);
}

TEST_F(Widgets, ACheckCircleActsByItselfAndTheRestOfTheCellOpensTheTool) {
    home.setRegistry(&registry);
    // Blank goals do not count, so Goal and Chore make the 2 in the summary. Goal stands at index
    // 1, and its circle must tick that index, not the first.
    notes.setTop({notes.top().day, {" ", "Goal", ""}});
    notes.addTodo("Chore");
    EXPECT_THAT(show(HomeWidget::todos, WidgetSize::medium), IsSupersetOf({"0 of 2 done", "Top 3"}));
    stage.click("Mark done");
    EXPECT_TRUE(notes.top().done[1]);
    EXPECT_EQ(registry.selectedID(), "home");

    EXPECT_THAT(show(HomeWidget::todos, WidgetSize::small), IsSupersetOf({"1 of 2 done", "Next: Chore"}));
    stage.click("Next: Chore");
    EXPECT_EQ(registry.selectedID(), "todos");
    EXPECT_EQ(registry.backTarget(), ToolRegistry::BackTarget::home);
}

TEST_F(Widgets, TheBatterySamplesExactlyWhileItIsShownLarge) {
    show(HomeWidget::battery, WidgetSize::small);
    // The timers pending while the battery is small are the baseline. They include the one for the
    // date, so clearing the page ends at one less than this.
    const qsizetype resting = clock.pendingCount();
    home.startEditing();
    for (const WidgetSize size : {WidgetSize::large, WidgetSize::medium, WidgetSize::large}) {
        home.resize(HomeWidget::battery, size);
        // The comparison counts as 1 or 0: one more timer than at rest while large, none while
        // medium. Going back to large must not leave a second one behind.
        EXPECT_EQ(clock.pendingCount() - resting, size == WidgetSize::large);
    }
    stage.clear();
    EXPECT_EQ(clock.pendingCount(), resting - 1) << "the date's timer has gone too";
}

TEST_F(Widgets, HugeOrMissingThingsShowAsOnePlainLine) {
    // The title is the first line that isn't blank, trimmed, with its markup shown as plain text.
    // The ten million characters after it must not reach the page.
    clipboard.setClips(
        {{QUuid::createUuid(), "\n\n <b>Hello \n" + QString(10'000'000, u'x'), at("2026-03-10 08:55")}});
    EXPECT_THAT(show(HomeWidget::clipboard, WidgetSize::small),
                IsSupersetOf({"<b>Hello", "Copied 5 min. ago"}));

    // The medium size lists the two files added last, newest first, so /oldest only counts towards
    // the 3. The missing file has no size, and the line break in its name becomes a space.
    shelf.add({"/oldest", workspace.home.write("there.txt", "abc"), "/gone\nfor good"});
    const QStringList names = show(HomeWidget::shelf, WidgetSize::medium);
    EXPECT_THAT(names.mid(names.indexOf("3 files") + 1),
                testing::ElementsAre("gone for good", "there.txt", "3 bytes"));
}

TEST_F(Widgets, DaysAreNamedByTheCitysOwnCalendar) {
    weather.choose({"Pune", "India", 18.5, 73.9});
    EXPECT_THAT(show(HomeWidget::weather, WidgetSize::large), IsSupersetOf({"Pune", "One moment."}));
    http.answerLast(ForecastAnswer().bytes());
    const QStringList names = stage.names();
    // A day's name stands right before its temperatures. If these are missing, value() gets an
    // index out of range and returns an empty string, so the check fails and prints the names.
    EXPECT_TRUE(names.value(names.indexOf("15° / 7°") - 1).startsWith("Wed · "))
        << qPrintable(names.join('|'));
}
