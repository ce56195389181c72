/*
 * The notch message is checked from the stored settings, through the list of recent texts, to the
 * pin that shows it. Choices on the page only change the tool. A message reaches the pins when it
 * is shown, either kept or once.
 */
#include "tools/message/MessageTool.h"

#include "support/FakeServices.h"
#include "support/Stage.h"

using testing::ElementsAre;

struct Message : testing::Test, FakeServices {
    MessageTool tool{preferences, pins};
};

TEST_F(Message, OddStoredValuesFallBackOrAreHeldToThePalette) {
    preferences.setString("tavrin.message.text", "");
    preferences.setString("tavrin.message.move", "Hop");
    preferences.setString("tavrin.message.speed", "fast");
    preferences.setInteger("tavrin.message.colour", 12);
    const MessageTool restarted(preferences, pins);
    // An empty text is a valid choice and stays empty. The index 12 is kept as stored, although
    // the colour shown for it is white.
    EXPECT_EQ(restarted.text(), "");
    EXPECT_EQ(restarted.movement(), MessageMovement::glide);
    EXPECT_EQ(restarted.speed(), 5);
    EXPECT_EQ(restarted.colour(), QColor(Qt::white));
    EXPECT_EQ(restarted.colourIndex(), 12);
}

TEST_F(Message, RemembersTheLastSixDifferentTexts) {
    // The blank text is not kept. The second é, trimmed and spelled with a combining accent,
    // counts as the same text as the first and takes its place nearer the front. That leaves seven
    // different texts, so 1 drops out.
    for (const QString text : {"1", "2", "é", "3", " \n", "4", " e\u0301 ", "5", "Recording"}) {
        tool.setText(text);
        tool.show(false);
    }
    EXPECT_THAT(MessageTool(preferences, pins).quickPicks(),
                ElementsAre("Recording", "5", "e\u0301", "4", "3", "2"));
}

TEST_F(Message, ThePageShowsWhatWasChosenAndStopsIt) {
    Stage stage(clock, workspace);
    stage.showPage(tool);
    for (const char* name : {"Back in 5", "Twinkle", "White", "Speed"})
        stage.click(name);
    EXPECT_FALSE(pins.message() || stage.shows("Stop"));

    stage.click("Keep showing");
    EXPECT_EQ(pins.message(), (NotchPins::NotchMessage{"Back in 5", MessageMovement::twinkle, tool.speed(),
                                                       Qt::white, true}));
    // The message above is compared with the tool's own speed, so this line is what ties the click
    // on Speed to a number.
    EXPECT_NEAR(*preferences.real("tavrin.message.speed"), 5.5, 0.1);
    stage.click("Stop");
    EXPECT_FALSE(pins.message());

    stage.click("Show once");
    clock.advance(8s);
    // A message shown once goes away by itself, within 8 s here, and takes the Stop button with
    // it.
    EXPECT_FALSE(stage.shows("Stop"));
}
