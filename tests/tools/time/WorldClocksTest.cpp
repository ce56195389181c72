/*
 * Checks which time zones may be added, how they are suggested and how their hours are set beside
 * the local ones. The list of clocks belongs to TimeTool and is kept in the preferences, while the
 * texts and planner rows are computed by WorldClocks from a moment given in seconds. The page test
 * ties the two together by searching for, adding and removing a city.
 */
#include "tools/time/WorldClocks.h"

#include "support/FakeServices.h"
#include "support/Stage.h"
#include "tools/time/ClocksTool.h"

#include <QFileInfo>

using testing::ElementsAre;

struct Clocks : testing::Test, FakeServices {
    static double instant(const char* text) { return Dates::toReferenceSeconds(at(text)); }
    // Reads the list through a new tool over the same preferences, so it shows what was stored and
    // not what the first tool remembers.
    QStringList relaunched() { return TimeTool(clock, preferences, sounds).clockIDs(); }

    TimeTool time{clock, preferences, sounds};
};

TEST_F(Clocks, OnlyKnownAndNewZonesAreAddedAndAnEmptyListStaysEmpty) {
    // London is already among the three clocks a new user gets and is not added twice. Europe is a
    // folder of the zone database and the entry with dots is a path, so neither counts as an
    // identifier.
    for (const char* identifier :
         {"Europe/London", "Mars/Olympus", "Atlantis", "Europe", "", "../zoneinfo/UTC", "Asia/Dubai"})
        time.addClock(identifier);
    EXPECT_THAT(relaunched(), ElementsAre("Europe/London", "America/New_York", "Asia/Tokyo", "Asia/Dubai"));
    // A stored empty list differs from no list at all. Data that holds no identifiers, as below,
    // brings the three starting clocks back.
    time.setClockIDs({});
    EXPECT_TRUE(relaunched().isEmpty());
    preferences.setData("tavrin.clocks", "[1]");
    EXPECT_EQ(relaunched().size(), 3);
}

TEST_F(Clocks, SuggestionsAreTheDatabasesIdentifiersOnly) {
    // One letter after trimming is too little to search for. A broad word gives at most four
    // answers.
    EXPECT_TRUE(TimeTool::suggestions(" a ").isEmpty());
    EXPECT_EQ(TimeTool::suggestions("america").size(), 4);
    EXPECT_THAT(TimeTool::suggestions(" new york"), ElementsAre("America/New_York"));
    EXPECT_THAT(TimeTool::suggestions("utc"), testing::Contains("UTC"));
    // Qt also knows zones that are bare offsets from UTC. Looking for a file of that name keeps
    // them out, and needs the system's zone database at this path.
    for (const char* query : {"utc", "UTC+", "01:00", "+05"})
        for (const QString& identifier : TimeTool::suggestions(query))
            EXPECT_TRUE(QFileInfo("/usr/share/zoneinfo/" + identifier).isFile()) << qPrintable(identifier);
}

TEST_F(Clocks, ThePageFindsAddsAndRemovesACity) {

    const ClocksTool tool(time);
    Stage stage(clock, workspace);
    stage.showPage(tool);
    stage.click("Add a city (e.g. Paris, Dubai, Los Angeles)");
    stage.type("Los Ang");
    stage.click("Los Angeles");
    // One match means that the suggestion has gone and the new clock alone bears the name.
    EXPECT_EQ(stage.names().count("Los Angeles"), 1);
    EXPECT_TRUE(stage.shows("02:00"));
    clock.advance(1min);
    EXPECT_TRUE(stage.shows("02:01"));

    stage.hover("Tokyo");
    stage.click("Remove clock");
    EXPECT_THAT(time.clockIDs(), ElementsAre("Europe/London", "America/New_York", "America/Los_Angeles"));
}

TEST_F(Clocks, OffsetsNameTheHoursAndTheDay) {
    // The day is named as soon as the other place's date differs: 22:59 is still 23:59 in Paris,
    // but 23:00 is midnight there. An unknown zone counts as local time, and 5 h 45 min, or 5.75,
    // is written as 5.8.
    const std::array<const char*, 3> cases[] = {
        {"Europe/London", "2026-01-10 12:00", "Same time"},
        {"Mars/Olympus", "2026-01-10 12:00", "Same time"},
        {"Europe/Paris", "2026-01-10 22:59", "+1 h"},
        {"Europe/Paris", "2026-01-10 23:00", "+1 h · tomorrow"},
        {"America/New_York", "2026-01-10 04:00", "−5 h · yesterday"},
        {"Asia/Kolkata", "2026-01-10 12:00", "+5.5 h"},
        {"Asia/Kathmandu", "2026-01-10 12:00", "+5.8 h"},
    };
    for (const auto& [zone, now, text] : cases)
        EXPECT_EQ(WorldClocks::offsetText(zone, instant(now)), text) << zone;
}

TEST_F(Clocks, ThePlannerStepsThroughTheDayOfAClockChange) {
    const LocalZone london("Europe/London");
    const QVariantList rows =
        WorldClocks::plannerRows({"Mars/Olympus", "Asia/Tokyo", "Asia/Dubai", "Europe/Paris", "Europe/Rome"},
                                 instant("2026-03-29 10:30"));
    // The first row is the local zone. The unknown zone is skipped and the next three fill the
    // table, so Rome finds no room.
    ASSERT_EQ(rows.size(), 4);
    const auto cell = [&](int row, int column, const char* key) {
        return rows[row].toMap()["hours"].toList()[column].toMap()[key];
    };
    EXPECT_EQ(rows[3].toMap()["name"], "Paris");
    // London skips the hour from 1 to 2 on this day, so the column after midnight is already 2.
    // Columns are hours gone by, not hours on the clock.
    EXPECT_EQ(cell(0, 1, "hour"), 2);
    EXPECT_EQ(cell(1, 0, "hour"), 9);
    // Tokyo starts at 9 when London is at midnight. Column 8 is 17 there and still working time,
    // column 9 is 18 and no longer is.
    EXPECT_EQ(cell(1, 0, "isWorking"), true);
    EXPECT_EQ(cell(1, 8, "isWorking"), true);
    EXPECT_EQ(cell(1, 9, "isWorking"), false);
    EXPECT_EQ(cell(1, 10, "isNow"), true);
}
