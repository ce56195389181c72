/*
 * Steps a fake clock past messages and pinned notes to see which of them is showing.
 */
#include "support/FakeServices.h"

struct Pins : testing::Test, FakeServices {
    const QUuid id = QUuid::createUuid();
};

TEST_F(Pins, AMessageHidesAfterItsOwnReadingTime) {
    pins.show({.text = "short"});
    clock.advance(5s);
    // 80 UTF-16 units but 40 characters. The 18 seconds run from here, so the first message's
    // timer must not end this one.
    pins.show({.text = QString("e\u0301").repeated(40)});
    clock.advance(17999ms);
    EXPECT_EQ(pins.shape(), PinShape::message);
    clock.advance(1ms);
    EXPECT_EQ(pins.shape(), PinShape::none);
}

TEST_F(Pins, PinningEndsAKeptMessageButWaitsForAPassingOne) {
    pins.show({.text = "passing"});
    pins.pinNote(id, " one \n\n \t\r\ntwo");
    EXPECT_EQ(pins.shape(), PinShape::message);
    clock.advance(8s);
    // An update for a note that is not pinned changes nothing.
    pins.updateNote(QUuid::createUuid(), "another note");
    // Blank lines are dropped and the others trimmed before joining.
    EXPECT_EQ(pins.note()->text, "one · two");

    pins.show({.text = "kept", .keep = true});
    clock.advance(1h);
    EXPECT_EQ(pins.shape(), PinShape::message);
    pins.pinNote(id, "again");
    EXPECT_EQ(pins.shape(), PinShape::note);
}
