/*
 * Runs the notes, to-do and top-three logic on fake services and a fake clock, partly by direct
 * calls and partly by clicking through its pages. The tools made by start() share one preferences
 * store with engine, so a second tool sees just what the first has saved. That is how the checks
 * tell stored state from state held in memory.
 */
#include "tools/notes/NotesTool.h"

#include "support/FakeServices.h"
#include "support/Stage.h"
#include "tools/notes/TodosTool.h"
#include "tools/notes/TopThreeTool.h"

using testing::ElementsAre;

struct Notes : testing::Test, FakeServices {
    NotesTool start() { return NotesTool(clock, preferences, celebrations, pins); }

    NotesTool engine = start();
};

TEST_F(Notes, EveryChangeIsThereAtTheNextStart) {
    const QUuid first = engine.newNote(), second = engine.newNote(), third = engine.newNote();
    engine.updateNote(second, "goes");
    clock.advance(1min);
    engine.updateNote(first, "\n Title \n\n one \r\ntwo");
    engine.deleteNote(second);
    engine.toggleStar(first);
    clock.advance(1min);
    // The body is already empty, so this changes nothing: the note keeps its time of 09:00
    // although the clock stands at 09:02.
    engine.updateNote(third, "");

    const NotesTool restarted = start();
    EXPECT_THAT(restarted.notes(),
                ElementsAre(Note{third, "", at("2026-03-10 09:00")},
                            Note{first, "\n Title \n\n one \r\ntwo", at("2026-03-10 09:01"), true}));
    EXPECT_EQ(restarted.selectedNote()->title(), "New note");
    EXPECT_EQ(restarted.notes()[1].title(), "Title");
    EXPECT_EQ(restarted.notes()[1].preview(), "one two");
}

TEST_F(Notes, TheScratchpadBecomesANoteOnlyWhileNoListIsStored) {
    preferences.setString("tavrin.scratchpad", " old text\n");
    EXPECT_EQ(start().selectedNote()->body, " old text\n");
    EXPECT_FALSE(preferences.contains("tavrin.notes.v1"));
    // An empty list is still a stored list, so the old text is not brought in again.
    preferences.setData("tavrin.notes.v1", "[]");
    EXPECT_TRUE(start().notes().isEmpty());
}

TEST_F(Notes, AnUnreadableListIsKeptWhenANewOneReplacesIt) {
    const QByteArray damaged = R"([{"body":"precious"}])";
    preferences.setData("tavrin.notes.v1", damaged);
    start().newNote();
    EXPECT_EQ(start().notes().size(), 1);
    EXPECT_EQ(preferences.data("tavrin.notes.v1.unreadable"), damaged);
}

TEST_F(Notes, ThePinFollowsItsNoteAndGoesWithIt) {
    const QUuid other = engine.newNote(), pinned = engine.newNote();
    pins.pinNote(pinned, "");
    engine.updateNote(pinned, "a\nb");
    EXPECT_EQ(pins.note()->text, "a · b");
    engine.deleteNote(pinned);
    EXPECT_FALSE(pins.note());
    EXPECT_EQ(engine.selectedNoteID(), other);
}

TEST_F(Notes, TheTopThreeCelebratesOnlyOnBecomingDoneWithAllWritten) {
    engine.setTop({engine.top().day, {"a", "b", ""}, {true, true, true}});
    // A single space counts as written. Since the goals were ticked beforehand, finishing the text
    // brings no burst; ticking the last goal anew does.
    engine.setGoal(2, " ");
    EXPECT_EQ(celebrations.burstID(), 0);
    engine.toggleGoal(2);
    engine.toggleGoal(2);
    engine.setGoal(0, "edited");
    EXPECT_EQ(celebrations.burstID(), 1);

    EXPECT_EQ(start().top(), engine.top());
    // The day is today's, so it is the lists of two in place of three that make the tool start
    // blank.
    preferences.setData("tavrin.top3", R"({"day":"2026-03-10","items":["a","b"],"done":[true,true]})");
    EXPECT_EQ(start().top(), NotesTool::TopThree{"2026-03-10"});
}

TEST_F(Notes, TheTopThreePageStartsANewDayAndKeepsTheFocusWhileTyping) {
    engine.setGoal(0, "yesterday's");
    clock.advance(24h);
    Stage stage(clock, workspace);
    stage.showPage(TopThreeTool(engine));
    stage.click("Goal 2");
    // Typing changes the goal as it goes; if that rebuilt the fields, the focus would be lost and
    // later letters with it.
    stage.type("Ship it");
    EXPECT_EQ(start().top(), (NotesTool::TopThree{"2026-03-11", {"", "Ship it", ""}}));
}

TEST_F(Notes, TheToDoPageAddsTicksAndClears) {
    Stage stage(clock, workspace);
    stage.showPage(TodosTool(engine));
    EXPECT_TRUE(stage.shows("Nothing to do. Nice."));
    stage.click("Add a to-do and press Enter");
    // Enter on blanks adds nothing; the other two lines are trimmed and added, and the first row
    // to be ticked is "goes".
    stage.type("  \n <b>kept \ngoes\n");
    EXPECT_FALSE(stage.shows("Clear done"));

    stage.click("Mark done");
    stage.click("Mark not done");
    stage.click("Mark done");
    EXPECT_EQ(celebrations.burstID(), 2);
    stage.click("Clear done");
    EXPECT_THAT(start().todos(), ElementsAre(testing::Field(&NotesTool::Todo::text, "<b>kept")));
    stage.click("Delete to-do");
    EXPECT_TRUE(start().todos().isEmpty());
}
