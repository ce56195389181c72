/*
 * Checks that X11PointerMoves tells whether it can hear moves, on the test's display and on one
 * that cannot be reached.
 */
#include "linux/X11PointerMoves.h"

#include "support/Testing.h"

TEST(PointerMoves, HearsMovesOnlyWhereTheServerCanTellThem) {
    EXPECT_TRUE(X11PointerMoves().hearsMoves());

    const QByteArray display = qgetenv("DISPLAY");
    qputenv("DISPLAY", ":64999");
    X11PointerMoves moves;
    EXPECT_FALSE(moves.hearsMoves()) << "a wait would never be answered, so the face looks by itself";
    // A wait can be asked for and dropped even without a server.
    moves.nextMove([] {}).reset();
    qputenv("DISPLAY", display);
}
