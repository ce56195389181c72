/*
 * Checks the count of glasses, its celebration and the times when a drink is due, with a fake
 * clock. What is kept is read by building a second tracker on the same preferences.
 */
#include "tools/timers/WaterTracker.h"

#include "support/FakeServices.h"

struct Water : testing::Test, FakeServices {
    qint64 relaunched() { return WaterTracker(clock, preferences, celebrations).glasses(); }

    WaterTracker water{clock, preferences, celebrations};
};

TEST_F(Water, TheCountIsBoundedCelebratedAtTheGoalAndKeptForTheDay) {
    water.removeGlass();
    EXPECT_EQ(water.glasses(), 0);
    for (int glass = 1; glass <= 21; ++glass) {
        water.logGlass();
        // The burst number is 0 before the eighth glass and 1 from then on, so going past the goal
        // does not celebrate again. The 21st glass is refused, as the count ends at 20.
        EXPECT_EQ(celebrations.burstID(), glass >= 8);
    }
    EXPECT_EQ(relaunched(), 20);
    EXPECT_EQ(water.level(), 1);

    clock.set(at("2026-03-11 00:00"));
    EXPECT_EQ(relaunched(), 0);
    water.logGlass();
    EXPECT_EQ(relaunched(), 1);
    // The same tracker has to notice the new day as well, without being built again.
    clock.advance(24h);
    EXPECT_EQ(water.glasses(), 0);
}

TEST_F(Water, AGlassIsDueHalfAnHourAfterTheLastUntilTheGoalIsMet) {
    clock.advance(1h);
    EXPECT_FALSE(water.isDue());
    // The half hour runs from switching reminders on, not from the idle hour before.
    water.setRemindersOn(true);
    for (int glass = 0; glass < 8; ++glass) {
        clock.advance(29min);
        EXPECT_FALSE(water.isDue());
        clock.advance(1min);
        EXPECT_TRUE(water.isDue());
        water.logGlass();
    }
    clock.advance(1h);
    EXPECT_FALSE(water.isDue());
}

TEST_F(Water, NothingIsDueAtNight) {
    water.setRemindersOn(true);
    // The minute added below decides: 21:59 is still due and 22:00 is not, 07:59 is not and 08:00
    // is.
    for (const auto& [time, isDue] : {std::pair{"2026-03-10 21:58", true},
                                      {"2026-03-10 21:59", false},
                                      {"2026-03-11 07:58", false},
                                      {"2026-03-11 07:59", true}}) {
        clock.set(at(time));
        clock.advance(1min);
        EXPECT_EQ(water.isDue(), isDue) << time;
    }
}
