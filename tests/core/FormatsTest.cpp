/*
 * Checks the helpers that trim, split and cut text, word numbers and dates, and read numbers from
 * JSON. Most cases are pairs of input and expected result, chosen at the edges where rounding, the
 * calendar or Unicode changes the answer.
 */
#include "core/Dates.h"
#include "core/JSONBits.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "support/Testing.h"

#include <QJsonArray>

using testing::ElementsAre;

TEST(Text, TrimsAndSplitsOnEveryKindOfSpaceAndBreak) {
    // The line break ends the trimming, so the "\n" before the letter stays.
    EXPECT_EQ(Text::trimSpaces(u"\u00A0\t\na \u3000"), "\na");
    EXPECT_EQ(Text::trimSpacesAndBreaks(u"\u2028 a b\r\n"), "a b");
    EXPECT_THAT(Text::lines(u"a\r\n\nb\u2029c\v"), ElementsAre("a", "b", "c"));
    // "\r\n" is a single break; the empty part after "a" comes from the "\n" that follows it.
    EXPECT_THAT(Text::lines(u"a\r\n\nb\n", Qt::KeepEmptyParts), ElementsAre("a", "", "b", ""));
}

TEST(Text, NeverCutsInsideACharacter) {
    // Each family is four emoji held together by joiners, 11 UTF-16 units in all, yet one
    // character. With the accented "e" that makes 40 + 1.
    const QString family = "👨‍👩‍👧‍👦", text = family.repeated(40) + "e\u0301";
    EXPECT_EQ(Text::characterCount(text), 41);
    for (int count = 0; count <= 40; ++count)
        EXPECT_EQ(Text::prefix(text, count), family.repeated(count));
    EXPECT_EQ(Text::prefix(text, 50), text);
    EXPECT_EQ(Text::suffix(text, 2), family + "e\u0301");
    EXPECT_EQ(Text::suffix(text, 50), text);
}

TEST(Numbers, ClockTextRoundsUp) {
    // 3599.5 becomes 3600 before it is split, which adds the hours; negative and NaN count as
    // zero.
    const std::pair<double, QString> cases[] = {{0, "0:00"},  {59.2, "1:00"},      {3599, "59:59"},
                                                {-5, "0:00"}, {3599.5, "1:00:00"}, {86400, "24:00:00"},
                                                {NAN, "0:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(clockText(seconds), text);
}

TEST(Numbers, ByteCountsGainDigitsWithTheirUnit) {
    // 999,600 would round to 1000 KB, so it moves up to 1 MB.
    const std::pair<qint64, QString> cases[] = {
        {0, "Zero KB"},    {1, "1 byte"},         {999, "999 bytes"},        {34'400, "34 KB"},
        {999'600, "1 MB"}, {1'230'000, "1.2 MB"}, {4'254'000'000, "4.25 GB"}};
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(Numbers::byteCount(bytes), text);
}

TEST(Dates, PhrasesFollowTheCalendarBeyondADay) {
    // 00:30 is two and a half hours away and still told in hours, though the date has changed.
    // 08:00 on the 12th is only 34 hours away, but two dates on.
    const QDateTime now = at("2026-03-10 22:00");
    const std::pair<QString, QString> cases[] = {
        {"2026-03-10 22:00", "now"},        {"2026-03-11 00:30", "in 2 hours"},
        {"2026-03-11 23:00", "tomorrow"},   {"2026-03-12 08:00", "in 2 days"},
        {"2026-03-02 08:00", "last week"},  {"2026-04-09 08:00", "in 4 weeks"},
        {"2026-05-20 08:00", "in 2 months"}};
    for (const auto& [date, phrase] : cases)
        EXPECT_EQ(Dates::relative(at(date), now), phrase);
    EXPECT_EQ(Dates::elapsed(at("2026-03-10 21:57:55"), now), "2 min, 5 sec");
    EXPECT_EQ(Dates::shortTime(now, QTimeZone("Asia/Kolkata")), "3:30 AM");
}

TEST(JSONBits, ReadsOnlyWholeNumbers) {
    // It is the text that must be a number as a whole: 2.5 passes, while a leading space or a
    // comma spoils it.
    const std::pair<QJsonValue, std::optional<double>> cases[] = {
        {2.5, 2.5}, {true, 1},   {"-1e3", -1000}, {"0x10", 16},
        {" 1", {}}, {"1,5", {}}, {"", {}},        {QJsonArray{1}, {}}};
    for (const auto& [json, number] : cases)
        EXPECT_EQ(JSONBits::number(json), number);
}
