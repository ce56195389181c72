/*
 * Follows the unit converter from a typed line to its amount, pair of units, result and note. Most
 * tests call the tool directly, and the last two go through the page. Money needs a rate from the
 * network, so a fake http keeps the requests and each test decides when and in which order they
 * are answered. The clock governs the first request and the age of a rate, while recent pairs pass
 * from one tool to the next through the preferences.
 */
#include "tools/units/UnitsConverterTool.h"

#include "support/FakeServices.h"
#include "support/Stage.h"
#include "tools/units/UnitsLine.h"

#include <QScopeGuard>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using Kind = Units::Kind;
using Side = UnitsConverterTool::Side;

struct Converter : testing::Test, FakeServices {
    /// As "5 ft = 152.4 cm".
    QString shown() const {
        const auto result = tool.convert(tool.amount());
        return QStringList{UnitsLine::number(tool.amount()), tool.from(), "=",
                           result ? UnitsLine::number(*result) : "?", tool.to()}
            .join(u' ');
    }

    const QString failure = "Couldn't get today's rate. Check your internet.";
    UnitsConverterTool tool{clock, http, pasteboard, preferences};
};

TEST_F(Converter, FollowsTheLineAsFarAsItResolves) {
    // Each line starts from where the one before it left off.
    const std::pair<QString, QString> lines[] = {
        {"2.5 gb", "2.5 GB = 2,500,000,000 B"},
        {"  5FT -> Centimetres ", "5 ft = 152.4 cm"},
        {"100", "100 ft = 3,048 cm"},
        {"7 furlongs", "7 ft = 213.36 cm"},
        {"five ft", "7 ft = 213.36 cm"},
        {"5 in", "5 in = 12.7 cm"},
        {"1' = \"", "1 ft = 12 in"},
        {"10 kg to lb", "10 kg = 22.05 lb"},
        {"1 st to usd", "1 st = 14 lb"},
        {"10 lb", "10 lb = 4.54 kg"},
        {".5\u00a0oz as kg", "0.5 oz = 0.0142 kg"},
        {"-40 f to c", "-40 °F = -40 °C"},
        {"0 k into c", "0 K = -273.15 °C"},
        {"1,000 $ in usd", "1,000 USD = 1,000 USD"},
        {"1,000€ → ¥", "1,000 EUR = ? JPY"},
        {QString(400, u'9') + " m", "1,000 EUR = ? JPY"},
        {QString(900'000, u'1') + "x1", "1,000 EUR = ? JPY"},
        {"1" + QString(900'000, u' ') + "m in", "1,000 EUR = ? JPY"},
    };
    for (const auto& [line, wanted] : lines) {
        tool.setInput(line);
        EXPECT_EQ(shown(), wanted) << qPrintable(line.left(40));
    }
}

TEST_F(Converter, EachKindStartsFromItsOwnPair) {
    const std::tuple<Kind, QString, QString> kinds[] = {
        {Kind::length, "5 ft in cm", "1 ft = 30.48 cm"},
        {Kind::weight, "70 kg in lb", "1 kg = 2.2 lb"},
        {Kind::temp, "24 °C in °F", "°F = °C × 9/5 + 32"},
        {Kind::data, "2.5 GB in MB", "1 GB = 1,000 MB (decimal)"},
        {Kind::time, "Now in India → California", "California is 12h 30m behind India"},
        {Kind::money, "100 USD in INR", "Getting today's rate…"}};
    for (const auto& [kind, input, note] : kinds) {
        tool.choose(kind);
        EXPECT_EQ(tool.input(), input);
        EXPECT_EQ(tool.sourceNote(), note);
    }
    // Money is already the chosen kind here, so choosing it again must not put the example back
    // over the typed amount.
    tool.setInput("7");
    tool.choose(Kind::money);
    EXPECT_EQ(tool.amount(), 7);
}

TEST_F(Converter, ARewrittenLineReadsBackAsTheAmountShownInAnyLocale) {
    // The default locale belongs to the whole process. The guard copies it now and puts it back
    // however the test ends, so later tests do not inherit it.
    const auto restoring = qScopeGuard([before = QLocale()] { QLocale::setDefault(before); });
    // These locales differ in decimal sign, grouping, minus sign or digits. Swapping writes the
    // line anew in that style, and the tool must then read back its own writing. The third decimal
    // is gone after that, as the line takes the rounded amount.
    for (const char* locale : {"en_US", "en_IN", "de_DE", "de_CH", "fr_FR", "sv_SE", "ar_EG"}) {
        QLocale::setDefault(QLocale(locale));
        for (const auto& [typed, amount] :
             {std::pair{"-1234567.891", -1234567.89}, {"2.5", 2.5}, {"1000", 1000.0}}) {
            tool.setInput(QString(typed) + " ft in cm");
            tool.swap();
            EXPECT_EQ(tool.amount(), amount) << locale << ": " << qPrintable(tool.input());
            EXPECT_EQ(tool.recent().first(), "cm → ft");
        }
    }
    QLocale::setDefault(QLocale("de_DE"));
    // A comma is the decimal sign in German, so the point groups thousands here, although "2.5"
    // above was read as two and a half under the same locale.
    tool.setInput("1.234,5 m");
    EXPECT_EQ(tool.amount(), 1234.5);
}

TEST_F(Converter, TheNoteOnDataSizesWritesItsNumberAsThePageDoes) {
    const auto restoring = qScopeGuard([before = QLocale()] { QLocale::setDefault(before); });
    tool.choose(Kind::data);
    for (const auto& [locale, thousand] :
         {std::pair{"de_DE", "1.000"}, {"fr_FR", "1\u202f000"}, {"en_GB", "1,000"}}) {
        QLocale::setDefault(QLocale(locale));
        EXPECT_EQ(tool.sourceNote(), "1 GB = " + QString(thousand) + " MB (decimal)");
    }
}

TEST_F(Converter, RecentPairsAreStoredAndPickedWithTheWholeAmount) {
    for (const char* amount : {"1000000", "0.00001", "1234.56789"}) {
        // The amount goes into the new line as typed, neither rounded nor grouped.
        tool.setInput(amount);
        tool.pickRecent("ft → cm");
        EXPECT_EQ(tool.input(), QString(amount) + " ft in cm");
        EXPECT_EQ(tool.kind(), Kind::length);
    }
    tool.pickRecent("New York → Berlin");
    EXPECT_EQ(tool.input(), "Now in New York → Berlin");
    // New York is already on summer time on this date and Berlin is not, hence 5 hours and not the
    // usual 6.
    EXPECT_EQ(tool.sourceNote(), "Berlin is 5h ahead of New York");
    tool.pickRecent("USD → INR");
    // Two clocks have no amount to hand on, so the line starts again from 1.
    EXPECT_EQ(tool.input(), "1 USD in INR");

    EXPECT_THAT(UnitsConverterTool(clock, http, pasteboard, preferences).recent(),
                ElementsAre("USD → INR", "New York → Berlin", "ft → cm"));
    // An empty list that was stored stays empty.
    preferences.setData("tavrin.units.recent", "[]");
    EXPECT_THAT(UnitsConverterTool(clock, http, pasteboard, preferences).recent(), IsEmpty());
}

TEST_F(Converter, ARateIsKeptForSixHoursInOneDirection) {
    EXPECT_THAT(http.requests, IsEmpty());
    clock.advance(1s);
    http.answerLast(R"({"date": "2026-03-09", "rates": {"INR": 83.456}})");
    // The result uses the full rate, 100 × 83.456, while the note rounds it to 83.46.
    EXPECT_EQ(shown(), "100 USD = 8,345.6 INR");
    EXPECT_EQ(tool.sourceNote(), "1 USD = 83.46 INR · European Central Bank, 2026-03-09");

    tool.swap();
    // The opposite direction is not worked out from the known rate but asked for by itself. Its
    // answer may give the rate as text, and without a date the note says today.
    EXPECT_EQ(shown(), "100 INR = ? USD");
    http.answerLast(R"({"rates": {"USD": "0.012"}})");
    EXPECT_EQ(tool.sourceNote(), "1 INR = 0.012 USD · European Central Bank, today");

    // One second short of six hours the first rate is still used and no request goes out. At six
    // hours parsing the same line asks again, which is the third address below.
    clock.advance(6h - 1s);
    tool.swap();
    EXPECT_EQ(tool.rate(), 83.456);
    clock.advance(1s);
    tool.parse();
    const QString address = "https://api.frankfurter.dev/v1/latest?from=";
    EXPECT_THAT(http.requests,
                ElementsAre(address + "USD&to=INR", address + "INR&to=USD", address + "USD&to=INR"));
}

TEST_F(Converter, AnswersForOtherPairsLeaveThePairShownAlone) {
    for (const char* code : {"GBP", "JPY", "EUR"})
        tool.pick(Side::to, code);
    // The answers come in reverse order, one of them a failure. Only the one for EUR may touch the
    // note, but the late GBP rate is kept and is there at once when that pair is picked.
    http.answer(2, R"({"rates": {"EUR": 0.9}})");
    http.answer(1, std::nullopt);
    http.answer(0, R"({"rates": {"GBP": 0.8}})");
    EXPECT_EQ(tool.sourceNote(), "1 USD = 0.9 EUR · European Central Bank, today");
    tool.pick(Side::to, "GBP");
    EXPECT_EQ(tool.rate(), 0.8);
}

TEST_F(Converter, BadAnswersFailAndAreAskedForAgain) {
    for (const char* body :
         {"", "<html>", "[]", R"({"rates": {"INR": 8)", R"({"rates": null})", R"({"rates": {"EUR": 1}})",
          R"({"rates": {"INR": null}})", R"({"rates": {"INR": -1}})", R"({"rates": {"INR": 1e300}})",
          R"({"rates": {"INR": "nan"}})"}) {
        // Asks again after each failure. Cut-off JSON, a missing currency, a negative or absurdly
        // large rate and "nan" must all end in the same message and never in a rate.
        tool.refreshRate();
        EXPECT_EQ(tool.sourceNote(), "Getting today's rate…");
        http.answerLast(body);
        EXPECT_EQ(tool.sourceNote(), failure) << body;
    }
}

TEST_F(Converter, PageConvertsWhatIsTypedOrPickedAndCopiesIt) {
    Stage stage(clock, workspace);
    stage.showPage(tool);
    EXPECT_EQ(stage.names().count("…"), 5);
    EXPECT_FALSE(stage.shows("Copy"));

    stage.click("Try: 5 ft in cm");
    stage.press(Qt::Key_A, Qt::ControlModifier);
    stage.type("5 ft in cm");
    // The two older pairs come from the line while half typed: "5 f" reads as Fahrenheit before
    // the next letter makes it feet.
    EXPECT_THAT(tool.recent(), ElementsAre("ft → cm", "ft → m", "°F → °C"));
    EXPECT_THAT(stage.names(), IsSupersetOf({"152.4", "1,000 ft", "30,480"}));

    stage.click("cm ▾");
    stage.click("millimetres (mm)");
    stage.click("Copy");
    EXPECT_EQ(pasteboard.text, "1,524");
    stage.click("Swap");
    // The field is found by its placeholder, which stays its name when it holds text. Swapping
    // keeps the 5 and turns the units round.
    EXPECT_EQ(stage.find("Try: 5 ft in cm")->property("text").toString(), "5 mm in ft");
    stage.click("ft → cm");
    EXPECT_TRUE(stage.shows("152.4"));
}

TEST_F(Converter, PageKeepsTheClocksOfTwoPlacesRunning) {
    Stage stage(clock, workspace);
    stage.showPage(tool);
    const auto shows = [&](const QString& time) {
        // Some locale data puts a narrow no-break space before AM and PM, so it is made a plain
        // one before comparing.
        return stage.names().replaceInStrings("\u202f", " ").contains(time);
    };
    stage.click("Time zones");
    stage.click("California ▾");
    stage.click("Tokyo");
    // The first two are the present times in India and Tokyo. The other two are one moment in both
    // places, since 3:30 AM in India is 7:00 AM in Tokyo.
    EXPECT_TRUE(shows("2:30 PM") && shows("6:00 PM") && shows("3:30 AM") && shows("7:00 AM"));
    EXPECT_FALSE(stage.shows("Copy"));
    clock.advance(61s);
    EXPECT_TRUE(shows("2:31 PM") && shows("6:01 PM"));
}
