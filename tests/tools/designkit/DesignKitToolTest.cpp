/*
 * Checks the colour picker, contrast, font and ruler parts of the design kit. The first three work
 * through pages on a stage that share one DesignKitTool, whose history is kept in the fake
 * preferences and whose copies land on the fake pasteboard. The ruler gets real mouse events in a
 * window that the fake screen cover holds.
 */
#include "support/FakeServices.h"
#include "support/Stage.h"
#include "tools/designkit/ColorMath.h"
#include "tools/designkit/DesignKitFaces.h"
#include "tools/designkit/RulerWindow.h"

#include <QTest>

using testing::IsSupersetOf;

struct DesignKit : testing::Test, FakeServices {
    // Passing false aims the pick at the background colour, as the test of the history shows.
    void pick(const QColor& colour) {
        colorSampler.underPointer = colour;
        tool.pickColor(false);
    }

    DesignKitTool tool{clock, preferences, pasteboard, colorSampler, screenCover};
};

TEST(ColourTexts, AreReadStrictlyAndWrittenInCapitals) {
    // Half of 255 is 127.5, which is rounded up to 128, or 80 in hex.
    EXPECT_EQ(ColorMath::hex({1, 0.5, 0}), "#FF8000");
    for (const char* text : {"abc", " #AbC\t", "#aabbcc"})
        EXPECT_EQ(DesignKitTool::rgbText(text), "rgb(170, 187, 204)") << text;
    for (const char* text : {"##ABC", "#ABCD", "#GGGGGG", "#0XABCD", "#AABBCC\n"})
        EXPECT_EQ(DesignKitTool::rgbText(text), "") << text;
    // 21 is the ratio of black to white, so two unreadable colours are rated as that pair.
    EXPECT_DOUBLE_EQ(ColorMath::contrastRatio("?", "?"), 21);
}

TEST_F(DesignKit, RemembersTwelveDistinctColoursAndBadgesEachCopy) {
    // Thirteen colours and one repeat. 0 drops out as the oldest, and the second 10 moves to the
    // front instead of pushing out 1.
    for (const int blue : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 10})
        pick(QColor(0, 0, blue));
    // An invalid colour, as from a pick that was given up, changes nothing.
    pick({});
    const DesignKitTool relaunched(clock, preferences, pasteboard, colorSampler, screenCover);
    EXPECT_EQ(relaunched.history().size(), 12);
    EXPECT_EQ(relaunched.history().last(), "#000001");
    EXPECT_EQ(relaunched.backgroundHex(), "#00000A");
    EXPECT_EQ(pasteboard.text, "#00000A");

    Stage stage(clock, workspace);
    stage.showPage(ColourPickerTool(tool));
    clock.advance(1s);
    stage.click("Colour #000003");
    stage.click("rgb(0, 0, 3)");
    // The badge lasts two seconds from the latest copy, whatever was copied before it.
    clock.advance(1999ms);
    EXPECT_TRUE(stage.shows("Copied rgb(0, 0, 3)"));
    clock.advance(1ms);
    EXPECT_EQ(tool.copied(), std::nullopt);
    EXPECT_EQ(tool.history(), relaunched.history());
}

TEST_F(DesignKit, RatesTheColoursChosenInTheMenus) {
    Stage stage(clock, workspace);
    stage.showPage(ContrastTool(tool));
    EXPECT_THAT(stage.names(), IsSupersetOf({"2.95 : 1", "Large text AA (3): fails"}));

    stage.click("Background: #E07A5F");
    stage.click("White");
    colorSampler.underPointer = QColor("#777777");
    stage.click("Text: #FFFFFF");
    stage.click("Pick from screen…");
    EXPECT_THAT(stage.names(), IsSupersetOf({"4.48 : 1", "Body text AA (4.5): fails",
                                             "Large text AA (3): passes", "AAA (7): fails"}));
    stage.click("Background: #FFFFFF");
    stage.click("#777777");
    EXPECT_TRUE(stage.shows("1.00 : 1"));
}

TEST_F(DesignKit, FindsAFontAndCopiesItsName) {
    Stage stage(clock, workspace);
    stage.showPage(FontsTool(tool));
    stage.click("Find a font");
    // Capitals and the spaces at either end don't count in the search.
    stage.type(" BRAINS mono ");
    stage.click("JetBrains Mono");
    EXPECT_EQ(pasteboard.text, "JetBrains Mono");
    EXPECT_EQ(tool.copied(), std::nullopt);
}

TEST_F(DesignKit, RulerKeepsADraggedRectangleAndClosesOnAClick) {
    // Pixels are scaled before rounding: 100.4 × 2 gives 201, not 200.
    EXPECT_EQ(RulerWindow::sizeText({100.4, 48}, 2), "100 × 48 pt   ·   201 × 96 px");

    tool.startMeasuring();
    auto* ruler = static_cast<RulerWindow*>(screenCover.window.data());
    tool.startMeasuring();
    ASSERT_EQ(screenCover.window, ruler);
    // Dragged up and to the left, which must still give a positive size: 400 − 280 by 590 − 542.
    QTest::mousePress(ruler, Qt::LeftButton, {}, {400, 590});
    QTest::mouseMove(ruler, {280, 542});
    QTest::mouseRelease(ruler, Qt::LeftButton, {}, {280, 542});
    EXPECT_EQ(ruler->labelText(), "120 × 48 pt   ·   120 × 48 px");
    // The rectangle ends 10 above the bottom edge at 600, so the label is held 14 above that edge.
    EXPECT_DOUBLE_EQ(ruler->labelPlate().bottom(), 600 - 14);

    QTest::mouseClick(ruler, Qt::LeftButton, {}, {5, 5});
    EXPECT_FALSE(screenCover.window && screenCover.window->isVisible());
}
