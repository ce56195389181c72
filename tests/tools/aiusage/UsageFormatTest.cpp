/*
 * Pins down the texts for token counts and reset times, and the reading of time stamps, with
 * tables of inputs at the edges where a result changes.
 */
#include "tools/aiusage/UsageFormat.h"

#include "support/Testing.h"

TEST(UsageFormats, TokensAreShortAndRoundHalvesToEven) {
    // The unit is chosen before rounding, so 999,999 stays in thousands as 1000K. Halves go to the
    // even digit: 2.5K becomes 2K and 1.25M becomes 1.2M.
    const std::pair<qint64, QString> cases[] = {
        {-5, "-5"},         {999, "999"},        {1'499, "1K"},       {2'500, "2K"},
        {999'999, "1000K"}, {1'000'000, "1.0M"}, {1'250'000, "1.2M"}, {2'000'000'000, "2.0B"}};
    for (const auto& [count, text] : cases)
        EXPECT_EQ(UsageFormat::tokens(count), text);
}

TEST(UsageFormats, ResetsCountDownWithinADayAndNameTheDayBeyond) {
    const QDateTime now = at("2026-03-10 09:05");
    // Minutes are cut, not rounded, so 119 seconds give 1m, but 30 seconds give 1m rather than 0m.
    const std::pair<int, QString> cases[] = {{0, "Resetting now"},         {30, "Resets in 1m"},
                                             {119, "Resets in 1m"},        {3600, "Resets in 1h 0m"},
                                             {86399, "Resets in 23h 59m"}, {86400, "Resets Wed 9:05 AM"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(UsageFormat::reset(now.addSecs(seconds), now), text);
    EXPECT_EQ(UsageFormat::reset(std::nullopt, now), "");
}

TEST(UsageFormats, TimeStampsNeedAZoneAndMayHaveAnyFraction) {
    EXPECT_EQ(UsageFormat::isoDate("2025-06-01T12:30:45Z"), at("2025-06-01 12:30:45"));
    // Digits beyond the milliseconds are cut, not rounded to .124.
    EXPECT_EQ(UsageFormat::isoDate("2025-06-01T12:30:45.1239999999999+05:30"), at("2025-06-01 07:00:45.123"));
    EXPECT_EQ(UsageFormat::isoDate("2025-06-01T23:30:45.5-01:00"), at("2025-06-02 00:30:45.500"));
    for (const char* text :
         {"", "2025-06-01", "2025-06-01T12:30:45", "2025-02-30T12:30:45Z", "2025-06-01T12:30:45.Z"})
        EXPECT_EQ(UsageFormat::isoDate(text), std::nullopt) << text;
}
