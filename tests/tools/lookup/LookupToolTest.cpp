#include "support/FakeServices.h"
#include "support/Stage.h"
#include "tools/lookup/LookupFaces.h"

struct Lookup : testing::Test, FakeServices {
    LookupTool tool{dictionary, pasteboard};
};

TEST_F(Lookup, Calculates) {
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
    for (const QString& bad : QStringList{" ", "5%", "(2+3", "()", "3(4)", "1e3", "1..2", ".", "2²", "1\t+1",
                                          "1/0", "5%0", "10^400", "(-8)^(1/3)", many("9"),
                                          many("(") + "1" + many(")"), many("-") + "1", many("1^") + "1"}) {
        tool.setExpression(bad);
        EXPECT_EQ(tool.result(), std::nullopt) << qPrintable(bad.left(20));
    }
}

TEST_F(Lookup, CalculatorAnswersWhileTypingAndKeepsSixAnswers) {
    Stage stage(clock, workspace);
    stage.showPage(CalculatorTool(tool));
    stage.click("e.g. (18 + 6) * 4.5 / 2");
    stage.type("2 X\n");
    EXPECT_TRUE(stage.shows("…"));
    EXPECT_FALSE(stage.shows("Copy"));
    EXPECT_TRUE(tool.history().isEmpty());

    stage.type("3\n\n\n\n\n\n000");
    EXPECT_TRUE(stage.shows("= 6,000"));
    stage.click("Copy");
    EXPECT_EQ(pasteboard.text, "6,000");
    EXPECT_EQ(tool.history(), QStringList{"2 X3000 = 6,000"} + QStringList(5, "2 X3 = 6"));
}

TEST_F(Lookup, ShowsTheAnswerToTheLatestLookup) {
    dictionary.entries = {{"apple", "a fruit"}, {"slow", "not quick"}};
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
    stage.type(" pie ");
    stage.click("Open in GoldenDict");
    EXPECT_EQ(dictionary.shown, QStringList{"apple pie"});

    dictionary.viewerInstalled = false;
    stage.click("Define");
    EXPECT_TRUE(stage.shows("No definition found for “apple pie”."));
    EXPECT_FALSE(stage.shows("Open in GoldenDict"));
}
