/*
 * Checks how the registry chooses what to show: the starred tabs, the tool in the compact view and
 * the mood. Puppet tools have their priority, face and ambient flag set directly, and a fake clock
 * moves the turns and the hour. The last tests cover a linked tool's signal and the tab layout by
 * itself.
 */
#include "framework/LinkedTool.h"
#include "support/ToolBox.h"

#include <QSignalSpy>

using testing::ElementsAre;

struct Registry : testing::Test, ToolBox {};

constexpr auto starsKey = "tavrin.favourites.v4";

TEST_F(Registry, UsesTheStarterStarsOnlyUntilAnythingIsStored) {
    EXPECT_THAT(makeRegistry().favouriteIDs(), ElementsAre("weather", "shelf"));
    EXPECT_FALSE(preferences.contains(starsKey));
    // A number is not a list of stars, but something is stored, so the starter stars no longer
    // apply.
    preferences.setInteger(starsKey, 7);
    EXPECT_THAT(makeRegistry().favouriteIDs(), ElementsAre());
    // Home, unknown names and the repeat are dropped, and the rest sorted into catalogue order.
    preferences.setStrings(starsKey, {"scratchpad", "weather", "home", "notes", "gone", "weather"});
    EXPECT_THAT(makeRegistry().favouriteIDs(), ElementsAre("notes", "weather"));
}

TEST_F(Registry, StarringSortsIntoCatalogueOrderAndIsStored) {
    ToolRegistry registry = makeRegistry();
    // Home cannot be starred, so nothing is stored.
    registry.toggleFavourite(home);
    EXPECT_FALSE(preferences.contains(starsKey));
    registry.toggleFavourite(notes);
    registry.toggleFavourite(weather);
    EXPECT_EQ(preferences.strings(starsKey), QStringList({"shelf", "notes"}));
    EXPECT_THAT(registry.visibleTabs(), ElementsAre(&home, &shelf, &notes));
}

TEST_F(Registry, TheHighestPriorityWinsAndAmbientToolsTakeTurns) {
    ToolRegistry registry = makeRegistry();
    EXPECT_EQ(registry.compactTool(), nullptr);
    // At equal priority the earlier tool in the catalogue wins.
    shelf.priority = notes.priority = 0;
    EXPECT_EQ(registry.compactTool(), &shelf);

    // Usage is ambient but has no priority yet, so weather has nobody to take turns with and no
    // change is announced.
    weather.ambient = usage.ambient = true;
    weather.priority = 6;
    const QSignalSpy notices(&registry, &ToolRegistry::changed);
    clock.advance(8s);
    EXPECT_EQ(notices.size(), 0);

    usage.priority = 7;
    // 6 and 7 differ, yet the two alternate every 8 seconds; the 15 set below ends that, though
    // usage is still ambient.
    for (const IslandTool* turn : {&weather, &usage, &weather, &usage}) {
        EXPECT_EQ(registry.compactTool(), turn);
        clock.advance(8s);
    }
    usage.priority = 15;
    EXPECT_EQ(registry.compactTool(), &usage);
    notes.priority = 16;
    EXPECT_EQ(registry.compactTool(), &notes);
}

TEST_F(Registry, MoodGoesByCelebrationThenToolsThenTheHour) {
    using enum IslandMood;
    const ToolRegistry registry = makeRegistry();
    // A tool's sleepy face does not count: the mood is idle at 06:00 all the same.
    shelf.face = sleepy;
    for (const auto& [time, mood] :
         {std::pair{"05:59", sleepy}, {"06:00", idle}, {"22:59", idle}, {"23:00", sleepy}}) {
        clock.set(at(QString("2026-03-10 ") + time));
        EXPECT_EQ(registry.mood(), mood) << time;
    }
    notes.face = grooving;
    usage.face = alert;
    EXPECT_EQ(registry.mood(), alert);

    celebrations.fire();
    clock.advance(2s);
    // Firing again restarts the three seconds, so the celebration ends 5 seconds after the first
    // one, not 3.
    celebrations.fire();
    clock.advance(2999ms);
    EXPECT_EQ(registry.mood(), celebrating);
    clock.advance(1ms);
    EXPECT_EQ(registry.mood(), alert);
}

TEST_F(Registry, LinkedToolsRelayTheirEngine) {
    const LinkedTool<PuppetTool> linked("face", "Face", "star", "Files", notes);
    const QSignalSpy notices(&linked, &IslandTool::changed);
    emit notes.changed();
    EXPECT_EQ(notices.size(), 1);
}

TEST(TabLayout, StarsBeyondTheLimitOverflowAtTheirOwnPlace) {
    // The limit of 3 includes the home tab, leaving room for two stars. In catalogue order these
    // are "b" and "d"; "e" goes to the overflow, after "c", and the unknown "x" is dropped.
    const TabLayout layout =
        TabLayout::make({"h", "a", "b", "c", "d", "e"}, "h", {"e", "h", "d", "x", "b"}, 3);
    EXPECT_THAT(layout.tabs, ElementsAre("h", "b", "d"));
    EXPECT_THAT(layout.overflow, ElementsAre("a", "c", "e"));
}
