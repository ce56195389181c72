/*
 * Checks the timetable and the deadlines from a fake Tuesday, 10 March 2026, 09:00, on which the
 * expected dates and countdowns rest. Some tests build a second SchoolTool on the same preferences
 * to see what was saved.
 */
#include "support/FakeServices.h"
#include "support/Stage.h"
#include "tools/school/ClassesTool.h"
#include "tools/school/DeadlinesTool.h"

struct School : testing::Test, FakeServices {
    // Weekdays count from 1 for Sunday, unlike Qt's, where Monday is 1; Friday is therefore 6.
    static constexpr int sunday = 1, tuesday = 3, wednesday = 4;

    void add(const QString& subject, int weekday, const QString& time) {
        school.addClass(subject, weekday, at("2026-01-01 " + time), " ");
    }

    SchoolTool school{clock, preferences, celebrations};
};

TEST_F(School, TheNextClassIsTheFirstToStartStrictlyLater) {
    // The seconds are dropped, so this class starts exactly now and its next start is a week away.
    add("Now", tuesday, "09:00:59");
    EXPECT_EQ(school.nextClass(clock.now())->start, at("2026-03-17 09:00"));
    add(" First ", wednesday, "08:00");
    add("Second", wednesday, "08:00");
    // A blank subject is refused, or this 10:00 class would come before the one at 8:00 tomorrow.
    add("  ", tuesday, "10:00");
    EXPECT_EQ(school.nextText(), "Next: First at 8:00 · in 23 hours");
    EXPECT_EQ(SchoolTool(clock, preferences, celebrations).classes(), school.classes());
}

TEST_F(School, AClassStartsByTheWallClockOnTheDaysThatItChanges) {
    const LocalZone zone("Europe/Berlin");
    add("Choir", sunday, "09:00");
    // The clocks change later in these nights. Adding eight and a half hours of elapsed time to
    // 00:30 would give 10:00 in March and 8:00 in October.
    for (const QString day : {"2026-03-29", "2026-10-25"})
        EXPECT_EQ(school.nextClass(at(day + " 00:30"))->start.time(), QTime(9, 0));
}

TEST_F(School, TheWingNamesAClassForTheQuarterHourBeforeIt) {
    add("Maths", tuesday, "09:15");
    // Exactly fifteen minutes ahead is still too early; fourteen is not, and at the start itself
    // the name goes again.
    EXPECT_FALSE(school.compactView());
    clock.advance(1min);
    Stage stage(clock, workspace);
    stage.showCompact(ClassesTool(school));
    EXPECT_TRUE(stage.shows("Maths 9:15"));
    clock.advance(14min);
    EXPECT_FALSE(school.compactView());
}

TEST_F(School, TheClassesFormKeepsItsDayAndTime) {
    Stage stage(clock, workspace);
    stage.showPage(ClassesTool(school));
    stage.click("Day");
    stage.click("Fri");
    stage.click("Increase Time");
    for (const QString subject : {"Art", "Music"}) {
        stage.click("Subject");
        stage.type(subject + "\n");
        stage.click("Add class");
    }
    // This removes Art; Music, added second, shows that day 6 and minute 600, which is 10:00,
    // outlasted the first adding.
    stage.click("Remove class");
    ASSERT_EQ(school.classes().size(), 1);
    EXPECT_EQ(school.classes()[0], (SchoolTool::ClassEntry{school.classes()[0].id, "Music", 6, 600, ""}));
}

TEST_F(School, DeadlinesSortTurnUrgentAndCelebrate) {
    Stage stage(clock, workspace);
    stage.showPage(DeadlinesTool(school));
    stage.click("Assignment");
    stage.type("Essay\n \n");
    // Exactly 24 hours ahead reads "tomorrow" and is not urgent; 23 hours 59 minutes is.
    school.addDeadline("A day away", at("2026-03-11 09:00"));
    school.addDeadline("Just under", at("2026-03-11 08:59"));
    const auto urgent = [&] {
        QStringList titles;
        for (const QVariant& row : school.deadlineRows())
            if (row.toMap()["isUrgent"].toBool())
                titles << row.toMap()["title"].toString();
        return titles;
    };
    EXPECT_THAT(stage.names(), testing::IsSupersetOf({"in 23 hours", "tomorrow", "in 3 days"}));
    EXPECT_EQ(urgent(), QStringList{"Just under"});

    stage.click("Mark done");
    EXPECT_EQ(urgent(), QStringList());
    stage.click("Mark not done");
    EXPECT_EQ(celebrations.burstID(), 1);
    stage.click("Remove deadline");
    EXPECT_EQ(SchoolTool(clock, preferences, celebrations).deadlines().size(), 2);
}
