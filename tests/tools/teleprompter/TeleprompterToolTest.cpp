/*
 * Checks that the teleprompter's scroll position follows running time alone, and that its script
 * survives whatever the page does with it. The first test drives the tool directly and reads the
 * offset at the fake clock's present moment. The other two work through the page on a Stage,
 * comparing pictures of the text or typing and pasting into the field.
 */
#include "tools/teleprompter/TeleprompterTool.h"

#include "support/FakeServices.h"
#include "support/Stage.h"

struct Teleprompter : testing::Test, FakeServices {
    double offset() const { return tool.offset(clock.referenceSeconds()); }

    TeleprompterTool tool{clock, preferences};
};

TEST_F(Teleprompter, KeepsItsPlaceThroughPausesAndChangesOfSpeed) {
    // A script of nothing but white space does not start, so the island is not kept open for it.
    tool.setScript(" \n");
    tool.start();
    EXPECT_FALSE(tool.keepsIslandOpen());

    tool.setScript("text");
    tool.start();
    clock.advance(10s);
    tool.togglePause();
    clock.advance(5s);
    tool.togglePause();
    tool.changeSpeed(-100);
    clock.advance(1s);
    // Ten seconds at the starting speed of 28 and one at the lowest speed of 8 make 288. The 5 s
    // pause adds nothing, and the change of speed leaves the distance already covered alone.
    EXPECT_EQ(offset(), 288);
    EXPECT_EQ(preferences.real("tavrin.prompter.speed"), 8);

    tool.stop();
    tool.start();
    clock.advance(5s);
    tool.stepBack();
    // Five seconds at speed 8 had come to 40, and the step back ends at the beginning, not before
    // it.
    EXPECT_EQ(offset(), 0);
}

TEST_F(Teleprompter, StepsShowAtOnceWhilePausedAndNothingTicks) {
    QString paragraph;
    for (int word = 0; word < 2000; ++word)
        paragraph += QString::number(word) + u' ';
    tool.setScript(paragraph);
    tool.start();
    Stage stage(clock, workspace);
    stage.showPage(tool);
    clock.advance(60s);
    stage.click("Pause");
    // A paused page must leave no timer waiting. The clock also stands still from here on, so the
    // change in the picture comes from the step itself.
    EXPECT_EQ(clock.pendingCount(), 0);

    const auto text = [&] { return stage.picture().copy(0, 0, 600, 250); };
    const QImage before = text();
    stage.click("Ahead a little");
    EXPECT_NE(text(), before);
    stage.click("Back a little");
    EXPECT_EQ(text(), before);
    stage.click("Stop");
    EXPECT_TRUE(stage.shows("Start"));
}

TEST_F(Teleprompter, AScriptTooLongToEditIsKeptWholeThroughStartAndStop) {
    const QString notice =
        "Too long to edit here, so it's shown as it is kept, and scrolls whole. Clear it to type anew.";
    // 27 characters repeated 5,000 times make 135,000, far beyond the 12,000 that a single text on
    // the page must stay under.
    const QString script = QString("Good evening, and welcome.\n").repeated(5'000);
    Stage stage(clock, workspace);
    stage.showPage(tool);
    stage.click("Paste or type your script here. It will scroll just below the camera.");
    stage.clipboard.put(script);
    stage.press(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(tool.script(), script);
    EXPECT_EQ(preferences.string("tavrin.prompter.script"), script);
    for (const char* button : {"Start", "Stop"})
        stage.click(button);
    EXPECT_TRUE(eventually([&] { return stage.shows(notice); }));
    EXPECT_LT(stage.longestText(), 12'000);
    // The field takes no typing while it stands in for the long script, so a stray key cannot
    // replace the stored text with a shortened one.
    stage.type("x");
    EXPECT_EQ(tool.script(), script);

    stage.click("Clear");
    stage.type("Hello");
    EXPECT_EQ(tool.script(), "Hello");
}
