/*
 * The calculator and the dictionary share one LookupTool, tested directly and through their two
 * pages. An expression is worked out as soon as it is set, while a word is looked up only on
 * request and answered later. The calculator reads and writes numbers by the default locale, so
 * the tests that depend on one set it first.
 */
#include "support/FakeServices.h"
#include "support/Stage.h"
#include "tools/lookup/Calculator.h"
#include "tools/lookup/LookupFaces.h"

#include <QScopeGuard>

struct Lookup : testing::Test, FakeServices {
    LookupTool tool{dictionary, pasteboard};
};

TEST_F(Lookup, Calculates) {
    // Powers group from the right, 2^(3^2) = 512, and a sign binds tighter than a power, so -2^2
    // is 4. The remainder takes the sign of the left side: -7.5 is -3 * 2 - 1.5. Infinity may
    // occur on the way, as in 1/(1/0), as long as the result is finite, and a negative zero is
    // written as 0.
    const QList<std::pair<QString, QString>> cases{
        {"2+3×4", "14"},    {"(2+3)X4", "20"},   {"10-2−3", "5"},  {"100/10÷5", "2"},
        {"2^3^2", "512"},   {"-2^2", "4"},       {"2^-1", "0.5"},  {"-+-2", "2"},
        {"-7.5%2", "-1.5"}, {"2/3", "0.666667"}, {".5+5.", "5.5"}, {"1,000 000", "1,000,000"},
        {"0.1+0.2", "0.3"}, {"1/(1/0)", "0"},    {"0*-1", "0"},
    };
    for (const auto& [expression, result] : cases) {
        tool.setExpression(expression);
        EXPECT_EQ(tool.result(), result) << qPrintable(expression);
    }
    const auto many = [](const QString& part) { return part.repeated(200'000); };
    // Besides bad syntax, results that are not finite numbers are refused: 10^400 is beyond a
    // double, and (-8)^(1/3) is not a number. The 200,000 repeats would exhaust the stack of a
    // parser that went one call deeper for each of them.
    for (const QString& bad : QStringList{" ", "5%", "(2+3", "()", "3(4)", "1e3", "1..2", ".", "2²", "1\t+1",
                                          "1/0", "5%0", "10^400", "(-8)^(1/3)", many("9"),
                                          many("(") + "1" + many(")"), many("-") + "1", many("1^") + "1"}) {
        tool.setExpression(bad);
        EXPECT_EQ(tool.result(), std::nullopt) << qPrintable(bad.left(20));
    }
}

TEST_F(Lookup, ReadsNumbersAsTheLocaleWritesThem) {
    // The default locale belongs to the whole process, so it is put back even if the test returns
    // early.
    const auto restoring = qScopeGuard([before = QLocale()] { QLocale::setDefault(before); });
    // Grouping marks are dropped, wherever they stand: 1,5 is 15 in C, and 2.5 is 25 in German.
    // Swiss 1'000,5 is 10005, which with 1000.5 makes 11’005.5. French takes a point or a comma as
    // the decimal mark, but not both in one number.
    const std::tuple<const char*, QString, std::optional<QString>> cases[] = {
        {"C", "1,5 + 2", "17"},
        {"en_GB", "1.5+2", "3.5"},
        {"en_US", "1,000.5*2", "2,001"},
        {"de_DE", "1,5 + 2", "3,5"},
        {"de_DE", "0,1 + 0,2", "0,3"},
        {"de_DE", "1.000,5 * 2", "2.001"},
        {"de_DE", "2.5", "25"},
        {"de_DE", "1,2,3", std::nullopt},
        {"de_DE", "1,", "1"},
        {"de_CH", "1’000.5 + 1'000,5", "11’005.5"},
        {"fr_FR", "1 000,5 × 2", "2 001"},
        {"fr_FR", "1.5 + 1,5 + 1 000", "1 003"},
        {"fr_FR", "1.000,5", std::nullopt},
        {"sv_SE", "−1 000,5 + 0,5", "−1 000"},
    };
    for (const auto& [locale, expression, result] : cases) {
        QLocale::setDefault(QLocale(locale));
        tool.setExpression(expression);
        EXPECT_EQ(tool.result(), result) << locale << ": " << qPrintable(expression);
    }

    // A kept answer, typed back, gives itself, and the example in the empty field can be worked out.
    for (const char* locale :
         {"C", "en_US", "en_IN", "de_DE", "de_CH", "fr_FR", "sv_SE", "es_ES", "it_IT", "ar_MA", "he_IL"}) {
        QLocale::setDefault(QLocale(locale));
        // Skips the five characters of "e.g. ". What is left is 24 * 4.5 / 2 = 54.
        tool.setExpression(Calculator::example().sliced(5));
        EXPECT_EQ(tool.result(), Calculator::format(54)) << locale;
        for (const double value : {1152921504606846976.0, -1234567.125, 0.1, 1.0 / 3, 1e21, 1000.0}) {
            const QString answer = Calculator::format(value);
            tool.setExpression(answer);
            // Texts are compared, not values: 1/3 is rounded when written, so the number read back
            // differs, but it must be written the same way again.
            EXPECT_EQ(tool.result(), answer) << locale;
        }
    }
    // Also where answers are written in digits that the parser does not read.
    QLocale::setDefault(QLocale("ar_EG"));
    tool.setExpression(Calculator::example().sliced(5));
    EXPECT_EQ(tool.result(), Calculator::format(54));

    QLocale::setDefault(QLocale("de_DE"));
    tool.setExpression({});
    Stage stage(clock, workspace);
    stage.showPage(CalculatorTool(tool));
    stage.click("e.g. (18 + 6) * 4,5 / 2");
    stage.type("(18 + 6) * 4,5 / 2\n");
    EXPECT_TRUE(stage.shows("= 54"));
    // The 0 goes on the end of the expression, making it 24 * 4,5 / 20 = 5,4.
    stage.type("0");
    EXPECT_TRUE(stage.shows("= 5,4"));
}

TEST_F(Lookup, CalculatorAnswersWhileTypingAndKeepsSixAnswers) {
    Stage stage(clock, workspace);
    stage.showPage(CalculatorTool(tool));
    stage.click("e.g. (18 + 6) * 4.5 / 2");
    // Enter on an unfinished expression keeps nothing.
    stage.type("2 X\n");
    EXPECT_TRUE(stage.shows("…"));
    EXPECT_FALSE(stage.shows("Copy"));
    EXPECT_TRUE(tool.history().isEmpty());

    // Six Enters keep six answers of 6. Copy then keeps 6,000 as well and pushes the oldest out,
    // which leaves five.
    stage.type("3\n\n\n\n\n\n000");
    EXPECT_TRUE(stage.shows("= 6,000"));
    stage.click("Copy");
    EXPECT_EQ(pasteboard.text, "6,000");
    EXPECT_EQ(tool.history(), QStringList{"2 X3000 = 6,000"} + QStringList(5, "2 X3 = 6"));
}

TEST_F(Lookup, ShowsTheAnswerToTheLatestLookup) {
    dictionary.entries = {{"apple", "a fruit"}, {"slow", "not quick"}};
    // The word slow is answered after 2 s and other words after 1 s, so a lookup begun first can
    // end last. Its late answer must not replace that of apple, nor fill in a definition after a
    // blank word has cleared it.
    dictionary.beforeAnswering = [this](const QString& word) {
        return clock.sleep(word == "slow" ? 2s : 1s);
    };
    const auto define = [this](const QStringList& words) {
        for (const QString& word : words) {
            tool.setWord(word);
            tool.define();
        }
        clock.advance(2s);
        QCoreApplication::processEvents();
        return tool.definition();
    };
    EXPECT_EQ(define({"slow", " apple\n"}), "a fruit");
    EXPECT_EQ(define({"slow", " "}), std::nullopt);
    EXPECT_EQ(define({" ice crème "}), "No definition found for “ice crème”.");
}

TEST_F(Lookup, TheBookOpensTheViewerOnTheWordInTheFieldWhereOneIsInstalled) {
    dictionary.entries = {{"apple", "a fruit"}};
    Stage stage(clock, workspace);
    stage.showPage(DictionaryTool(tool));
    EXPECT_FALSE(stage.shows("Open in GoldenDict"));
    stage.click("Type a word and press Enter");
    stage.type(" apple\n");
    ASSERT_TRUE(stage.shows("a fruit"));
    // Without Enter, pie is not looked up, yet the viewer has to open on the trimmed text of the
    // field rather than on the last word defined.
    stage.type(" pie ");
    stage.click("Open in GoldenDict");
    EXPECT_EQ(dictionary.shown, QStringList{"apple pie"});

    dictionary.viewerInstalled = false;
    stage.click("Define");
    EXPECT_TRUE(stage.shows("No definition found for “apple pie”."));
    EXPECT_FALSE(stage.shows("Open in GoldenDict"));
}
