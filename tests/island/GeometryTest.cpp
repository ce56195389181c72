/*
 * Checks the island's geometry, face, pointer waits and confetti by value: the tests pass in fixed
 * sizes and times and compare what comes back. Time is a plain number of seconds, so nothing here
 * waits for a real clock. The FaceWatch tests share WatchedFace, which moves its own time on by
 * whatever rest the last step asked for and counts how often the pointer is read. They compare
 * those rests with FacePose::nextBlink(), so both must agree on when a blink begins.
 */
#include "island/ConfettiCanvas.h"
#include "island/FacePose.h"
#include "island/IslandLayout.h"
#include "island/NotchGeometry.h"
#include "island/NotchShape.h"
#include "platform/PointerMoves.h"
#include "support/Testing.h"

TEST(NotchGeometry, PrefersTheScreenWithAHousingAndMeasuresIt) {
    const ScreenInfo plain{{0, 0, 1920, 1080}, true, 0, 800, 800},
        notched{{1920, 0, 1512, 982}, false, 37, 700, 700};
    // The notched screen wins although it stands second in the list.
    EXPECT_EQ(NotchGeometry::preferredScreen({plain, notched})->frame, notched.frame);
    EXPECT_EQ(NotchGeometry::preferredScreen({ScreenInfo(), plain})->frame, plain.frame);
    // With no screens there is no choice, and the result tests as false.
    EXPECT_FALSE(NotchGeometry::preferredScreen({}));
    // This screen has 0 where the other has 37, so its side widths are not used: 1920 - 800 - 800
    // would be 320, yet it gets 190 by 32.
    EXPECT_EQ(NotchGeometry::notchSize(plain), QSizeF(190, 32));
    // Between the two sides lie 1512 - 700 - 700 = 112 points, and the expected width is 8 more.
    EXPECT_EQ(NotchGeometry::notchSize(notched), QSizeF(120, 37));
}

TEST(IslandLayout, GivesEachStateItsFrame) {
    const IslandLayout layout{{190, 32}};
    // Each frame is a size and a corner radius. Closed and plain, the width is the notch's 190
    // plus 16. Expanded, 210 becomes 316, which is 106 more; 400 would become 506 by the same sum
    // but is held at 460. With the flag set, 400 gains only 6.
    const std::pair<IslandFrame, IslandFrame> cases[] = {
        {layout.closed(PinShape::none, false), {{206, 24}, 11}},
        {layout.closed(PinShape::none, true), {{362, 24}, 11}},
        {layout.closed(PinShape::note, true), {{430, 96}, 18}},
        {layout.closed(PinShape::message, true), {{506, 24}, 11}},
        {layout.expanded(false, 210), {{600, 316}, 28}},
        {layout.expanded(false, 400), {{600, 460}, 28}},
        {layout.expanded(true, 400), {{600, 406}, 28}}};
    for (const auto& [frame, expected] : cases)
        EXPECT_EQ(frame, expected) << expected.size.width() << " by " << expected.size.height();

    // The top edge runs the full width, but the sides below stand 8 points in: at a height of 100,
    // x = 8.5 is inside and 7.5 is not. The point (10, 314) is within the sides but cut off by the
    // rounded corner.
    const QPainterPath outline = NotchShape{.bottomRadius = 28}.path({0, 0, 600, 316});
    EXPECT_TRUE(outline.contains(QPointF(5, 0.1)) && outline.contains(QPointF(8.5, 100)));
    EXPECT_FALSE(outline.contains(QPointF(7.5, 100)) || outline.contains(QPointF(10, 314)));
}

TEST(FacePose, BlinksOnceOrTwiceInEverySlot) {
    QSet<int> counts;
    for (int slot = 0; slot < 50; ++slot) {
        int blinks = 0;
        bool wasShut = false;
        for (double t = 0; t < 2.6; t += 0.01) {
            const double height = FacePose::at(IslandMood::idle, slot * 2.6 + t, 0).eye.height();
            EXPECT_TRUE(height >= 1 && height <= 8);
            // Counts each closing once, however many samples stay shut. The exchange comes first
            // so that wasShut is updated at every sample.
            blinks += !std::exchange(wasShut, height == 1) && height == 1;
        }
        counts << blinks;
    }
    // Equality asks for both counts to turn up within the 50 slots, not just for no others.
    EXPECT_EQ(counts, QSet({1, 2}));
}

TEST(FacePose, AFaceThatOnlyBlinksStaysStillUntilItsNextBlink) {
    // Steps of 0.37 do not divide the 2.6 second slot, so the starts fall at many points in it,
    // also within a blink.
    for (double time = 1000; time < 1030; time += 0.37) {
        const double blink = FacePose::nextBlink(time);
        // A time already inside a blink is returned as it is, which is the case blink == time
        // below.
        ASSERT_GE(blink, time);
        for (double t = time; t < blink; t += 0.01)
            ASSERT_EQ(FacePose::openness(IslandMood::focused, t), 1) << t;
        EXPECT_TRUE(blink == time || FacePose::openness(IslandMood::focused, blink + 0.02) < 1) << blink;
    }
}

TEST(FacePose, DozesAndGlancesByItsMood) {
    for (const auto& [time, open] : {std::pair{0.0, 0.0}, {0.35, 1.0}, {2.45, 0.38}, {4.0, 0.0}})
        EXPECT_NEAR(FacePose::openness(IslandMood::sleepy, time), open, 1e-9);
    // A pointer at the screen's right edge turns the look 1.8 to the right.
    EXPECT_EQ(FacePose::lookOffset(1512, {0, 0, 1512, 982}), 1.8);
    EXPECT_EQ(FacePose::at(IslandMood::idle, 2, 1.8).offset.x(), 1.8);
    // An alert face ignores the look it is given.
    EXPECT_EQ(FacePose::at(IslandMood::alert, 2, 1.8).offset.x(), 0);
}

namespace {

/// A face as the island runs it: asleep for as long as it is told, else woken by every frame.
struct WatchedFace {
    double look = 0;
    int reads = 0;
    // The callback holds this, so a WatchedFace must stay where it was made and not be copied or
    // moved.
    FaceWatch watch{[this] {
        ++reads;
        return look;
    }};
    double time = 1000;

    FaceWatch::Step wake(IslandMood mood) {
        const FaceWatch::Step step = watch.at(mood, time);
        // A rest is rounded up to a whole millisecond, 0.2503 to 0.251, so that a wake does not
        // land just short of the blink it waited for. With no rest, the next frame comes a
        // sixtieth of a second later.
        time += step.stillFor > 0 ? std::ceil(step.stillFor * 1000) / 1000 : 1 / 60.0;
        return step;
    }
};

} // namespace

TEST(FaceWatch, ReadsThePointerOncePerWakeAndRestsUntilTheBlink) {
    for (const IslandMood mood : {IslandMood::idle, IslandMood::focused}) {
        WatchedFace face;
        int wakes = 0;
        while (face.time < 1030) {
            // Taken before wake(), which moves the time on.
            const double time = face.time, blink = FacePose::nextBlink(time);
            const int reads = face.reads;
            const FaceWatch::Step step = face.wake(mood);
            ++wakes;
            ASSERT_LE(face.reads - reads, mood == IslandMood::idle ? 1 : 0) << time;
            if (step.stillFor == 0) {
                // Frames only from the moment that the eyes begin to close.
                ASSERT_LT(blink - time, 0.001) << time;
                continue;
            }
            // An idle face must also look at the pointer, so it rests for a quarter second at
            // most; a focused one sleeps right up to the blink.
            const double expected = mood == IslandMood::idle ? std::min(blink - time, 0.25) : blink - time;
            ASSERT_DOUBLE_EQ(step.stillFor, expected) << time;
            // The promise behind a rest: the eye drawn now stays correct until the rest is over.
            for (double t = time; t < time + step.stillFor; t += 0.005)
                ASSERT_EQ(FacePose::at(mood, t, 0).eye, step.pose.eye) << t;
        }
        // Resting between blinks, an idle face reads four times a second and a focused one not at all.
        EXPECT_LE(face.reads, 30 * 4 + 30) << int(mood);
        // Waking at every frame would make 30 * 60 = 1800 wakes.
        EXPECT_LT(wakes, mood == IslandMood::idle ? 800 : 700) << int(mood);
    }
}

TEST(FaceWatch, FollowsAPointerThatMovesAtRestAndInABlink) {
    WatchedFace face;
    face.time = FacePose::nextBlink(1000) + 1; // past the blink, and resting
    // Steps frame by frame with at() rather than wake(), so the loop ends on the first step that
    // rests.
    while (face.watch.at(IslandMood::idle, face.time).stillFor == 0)
        face.time += 1 / 60.0;
    face.look = 1.5;
    FaceWatch::Step step = face.wake(IslandMood::idle);
    // The last reading may still be fresh, so the new look can take a few wakes to appear.
    for (int i = 0; i < 20 && step.pose.offset.x() == 0; ++i)
        step = face.wake(IslandMood::idle);
    EXPECT_EQ(step.pose.offset.x(), 1.5);
    EXPECT_TRUE(step.hasMoved);

    // In a blink the frames show the last reading until it is a rest old, then read again once.
    face.time = FacePose::nextBlink(face.time);
    face.wake(IslandMood::idle);
    // Counted after the wake that begins the blink, which may itself read. The limits 0.2 and 0.3
    // below lie on either side of the quarter second at which a reading grows old.
    const int reads = face.reads;
    const double blinkBegan = face.time;
    face.look = -0.5;
    while (face.time - blinkBegan < 0.2) {
        EXPECT_EQ(face.wake(IslandMood::idle).pose.offset.x(), 1.5) << face.time - blinkBegan;
    }
    while (face.time - blinkBegan < 0.3)
        step = face.wake(IslandMood::idle);
    EXPECT_EQ(step.pose.offset.x(), -0.5);
    EXPECT_EQ(face.reads, reads + 1);

    // Only the idle face looks.
    step = face.wake(IslandMood::focused);
    EXPECT_EQ(step.pose.offset.x(), 0);
    EXPECT_EQ(face.reads, reads + 1);
}

TEST(FaceWatch, HearingMovesItLooksAfterOneUntilThePointerStandsStill) {
    WatchedFace face;
    face.watch.setHearsMoves(true);
    FaceWatch::Step step;
    while (face.time < 1010) {
        const double time = face.time;
        step = face.wake(IslandMood::idle);
        ASSERT_TRUE(step.listens);
        if (step.stillFor > 0) {
            // While it hears moves, an idle face rests up to the blink, without the quarter second
            // limit.
            ASSERT_DOUBLE_EQ(step.stillFor, FacePose::nextBlink(time) - time) << time;
        }
    }
    // From 1000 to 1010 the time touches slots 384 to 388 of 2.6 seconds each, five in all,
    // besides the first reading.
    EXPECT_LE(face.reads, 1 + 5); // and once at each blink

    // A move is read at once; then the face looks four times a second for as long as the pointer moves.
    const int still = face.reads;
    face.look = 1.5;
    face.watch.pointerMoved();
    step = face.wake(IslandMood::idle);
    EXPECT_EQ(face.reads, still + 1);
    EXPECT_EQ(step.pose.offset.x(), 1.5);
    // Once a move is heard it stops listening and reads at intervals instead.
    EXPECT_FALSE(step.listens);
    const double moved = face.time;
    while (face.time - moved < 1) {
        // The look changes before each wake, so no two readings find the pointer at rest.
        face.look = 1.5 - (face.time - moved);
        step = face.wake(IslandMood::idle);
        ASSERT_FALSE(step.listens) << face.time - moved;
    }
    EXPECT_LE(face.reads, still + 1 + 4 + 2);
    const int reads = face.reads;
    // The look is now left alone, and the face must notice that and listen again; the limit of 2
    // seconds keeps a failure from looping forever.
    while (!step.listens && face.time - moved < 2)
        step = face.wake(IslandMood::idle);
    EXPECT_TRUE(step.listens);
    EXPECT_LE(face.reads, reads + 2);
    // Looks are rounded to eighths: 0.52 * 8 = 4.16, which rounds to 4 and gives 0.5.
    EXPECT_EQ(step.pose.offset.x(), std::round(face.look * 8) / 8);
}

TEST(PointerMoves, RunsEachWaitOnceAndWatchesOnlyWhileOneWaits) {
    // Records what the base class asks for, and makes moved() callable from the test.
    struct Moves : PointerMoves {
        bool watches = false;
        void setWatches(bool value) override { watches = value; }
        using PointerMoves::moved;
    } moves;
    int heard = 0;
    auto first = moves.nextMove([&] { ++heard; });
    auto second = moves.nextMove([&] { heard += 10; });
    EXPECT_TRUE(moves.watches);
    // Letting go of the handle cancels its wait, but the first still waits, so the watching goes
    // on.
    second.reset();
    EXPECT_TRUE(moves.watches);
    moves.moved();
    moves.moved();
    // The cancelled wait would have added 10, and a second run of the first would have made 2.
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(moves.watches);

    // A wait made while the last one runs is heard at the next move.
    first = moves.nextMove([&] { first = moves.nextMove([&] { heard += 100; }); });
    // Here the running callback replaces the very handle that its own wait was held by.
    moves.moved();
    EXPECT_TRUE(moves.watches);
    moves.moved();
    EXPECT_EQ(heard, 101);
    first.reset();
    EXPECT_FALSE(moves.watches);
}

TEST(Confetti, EachBurstHasItsOwnPatternAndFallsOutOfTheField) {
    const auto burst = [](int id, double seconds) { return ConfettiCanvas::burst(id, {600, 460}, seconds); };
    EXPECT_EQ(burst(1, 0.5).size(), 46);
    EXPECT_NE(burst(1, 0.5), burst(2, 0.5));
    // The pieces fade before they go: about half opaque at 1.1 seconds, and none left at 1.2.
    EXPECT_NEAR(burst(1, 1.1).first().colour.alphaF(), 0.5, 0.01);
    EXPECT_TRUE(burst(1, 1.2).isEmpty());
}
