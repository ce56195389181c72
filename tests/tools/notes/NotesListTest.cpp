/*
 * The notes page is worked as a user would, by clicks and keys, and the outcome is read from the
 * engine that holds the notes. The main rule under test is that a note's text changes only through
 * an edit: not by showing it, switching notes, searching or reloading. Export to the shelf, the
 * delete confirmation and notes too long for the editor are covered too.
 */
#include "core/Text.h"
#include "support/FakeServices.h"
#include "support/Stage.h"
#include "tools/notes/NotesListModel.h"
#include "tools/shelf/ShelfTool.h"

using testing::IsSupersetOf;

struct NotesList : testing::Test, FakeServices {
    // The note written last is also the selected one, so a test that opens the page next types
    // into it.
    QUuid write(const QString& body) {
        const QUuid id = engine.newNote();
        engine.updateNote(id, body);
        return id;
    }

    const QString editor = "Start typing. The first line becomes the title.";
    NotesTool engine{clock, preferences, celebrations, pins};
    ShelfTool shelf{preferences};
    NotesListTool tool{engine, &shelf, pins, pasteboard, sounds, workspace};
    Stage stage{clock, workspace};
};

TEST_F(NotesList, AnExportIsAVisibleFileInTheNotesFolderWhateverTheTitle) {
    const QString family = "👨‍👩‍👧‍👦";
    // The name comes from the first line. Slashes, colons and control characters become dashes,
    // and so does a leading dot, which would hide the file. The .5 of Budget 2.5 is not taken for
    // an extension, so the number of the second copy goes after it. Long names stop at 60
    // characters, or earlier by size: nine families are 9 * 25 = 225 bytes in UTF-8, and the cut
    // falls between whole ones.
    const std::pair<QString, QString> cases[] = {{"Plan a/b: week\\2\nrest", "Plan a-b- week-2.txt"},
                                                 {"Budget 2.5", "Budget 2.5.txt"},
                                                 {"Budget 2.5", "Budget 2.5 2.txt"},
                                                 {" \n", "New note.txt"},
                                                 {"../../up", "-.-..-up.txt"},
                                                 {QString("../") + QChar(0xD800), "-.-?.txt"},
                                                 {QString("a") + QChar(0) + "\x1b[b", "a--[b.txt"},
                                                 {QString(70, u'x'), QString(60, u'x') + ".txt"},
                                                 {family.repeated(60), family.repeated(9) + ".txt"}};
    for (const auto& [body, name] : cases) {
        tool.sendToShelf({.body = body});
        EXPECT_EQ(shelf.selected(), workspace.home.path("Support/Tavrin/Notes/" + name));
        EXPECT_EQ(workspace.home.read(shelf.selected()), body.toUtf8());
    }
}

TEST_F(NotesList, AnExportThatCannotBeWrittenSoundsTheAlert) {
    // A file now stands where the folder should be, so the folder can't be made.
    workspace.home.write("Support/Tavrin/Notes");
    tool.sendToShelf({.body = "text"});
    EXPECT_EQ(sounds.beeps, 1);
    EXPECT_TRUE(shelf.files().isEmpty());
}

TEST_F(NotesList, TheSearchNarrowsTheSectionsButNotTheEditor) {
    write("Old\nhas NEEDLE");
    clock.advance(24h);
    engine.toggleStar(write("Starred"));
    clock.advance(24h);
    write("Fresh two");
    stage.showPage(tool);
    // It is 12 March by now: the newest note shows its time, the starred one Yesterday and the
    // oldest its date.
    EXPECT_THAT(stage.names(),
                IsSupersetOf({"STARRED", "RECENT", "9:00 AM", "Yesterday", "10 Mar · has NEEDLE"}));

    stage.click("Search");
    stage.type(" needle ");
    // The search ignores case and the spaces around the word. Old has three words, so the 2 words
    // belong to Fresh two, which stays in the editor although the list leaves it out.
    EXPECT_THAT(stage.names(), IsSupersetOf({"NOTES", "Old", "2 words · Saved"}));
    EXPECT_FALSE(stage.shows("Starred"));
    stage.type("x");
    EXPECT_TRUE(stage.shows("No notes match."));
    // A new note ends the search, or it would be missing from the list itself.
    stage.click("New note");
    EXPECT_THAT(stage.names(), IsSupersetOf({"STARRED", "Old", "0 words · Saved"}));
}

TEST_F(NotesList, ShowingANoteNeverRewritesIt) {
    // Qt's text documents turn these line ends into their own. Writing the editor's text back
    // merely because a note was shown would therefore change the note.
    const QString body = "one\r\ntwo\u2028three";
    const QUuid first = write(body), second = write(body + "!");
    stage.showPage(tool);
    engine.setSelectedNoteID(first);
    stage.picture();
    EXPECT_EQ(engine.note(first)->body, body);
    EXPECT_EQ(engine.note(second)->body, body + "!");
}

TEST_F(NotesList, UndoSurvivesSavingAndStaysWithinItsNote) {
    const QUuid other = write("other");
    const QUuid id = write("");
    stage.showPage(tool);
    stage.click(editor);
    stage.type("one");
    // Pinning and starring change the note's state while it is open. The editor must not load its
    // text anew because of that, as this would empty the undo history.
    stage.click("Show on notch");
    stage.click("Keep at top of list");
    stage.press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(engine.note(id)->body, "");
    stage.press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    stage.click("Copy note");
    EXPECT_EQ(pasteboard.text, "one");
    EXPECT_EQ(pins.note()->text, "one");

    stage.click("other");
    stage.click(editor);
    // The history of the note shown before must not be applied to this one, nor change the old
    // note from here.
    stage.press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(engine.note(other)->body, "other");
    EXPECT_EQ(engine.note(id)->body, "one");
}

TEST_F(NotesList, ADeleteConfirmationExpiresAndBelongsToItsNote) {
    write("first");
    stage.showPage(tool);
    stage.click("Delete note");
    // After 3 s the button is called Delete note again, so the next click only asks once more.
    // Opening another note drops that question, or one click could delete the wrong note.
    clock.advance(3s);
    stage.click("Delete note");
    stage.click("New note");
    EXPECT_FALSE(stage.shows("Delete?"));

    for (int i = 0; i < 2; ++i) {
        stage.click("Delete note");
        stage.click("Delete?");
    }
    EXPECT_THAT(stage.names(), IsSupersetOf({"No note selected", "No notes yet. Click + to start one."}));
}

TEST_F(NotesList, ANoteTooLongToEditIsKeptWholeAndShownWithoutTheEditor) {
    const QString notice = "Too long to edit here, so it's shown as it is kept. Copy it or put it on the "
                           "Shelf to edit it elsewhere.";
    const QString line = "a line of a long note\r\n";
    // 10,000 lines of 23 characters make 230,000, far more than the editor takes. The note must
    // still receive the paste whole, with its \r\n line ends.
    stage.clipboard.put(line.repeated(10'000));
    write("");
    stage.showPage(tool);
    stage.click(editor);
    stage.type("Title\n");
    stage.press(Qt::Key_V, Qt::ControlModifier);
    const QString body = "Title\n" + line.repeated(10'000);
    ASSERT_EQ(engine.selectedNote()->body, body);
    EXPECT_TRUE(eventually([&] { return stage.shows(notice); }));
    // The long text is shown in pieces, so no single item on the page holds it whole.
    EXPECT_LT(stage.longestText(), 12'000);
    stage.type("q");
    stage.press(Qt::Key_Backspace);
    EXPECT_EQ(engine.selectedNote()->body, body);

    // Its row shows the start of what follows the title.
    const QString meta = "9:00 AM · " + Text::prefix(line.repeated(10).simplified(), 120);
    EXPECT_TRUE(stage.shows(meta)) << qPrintable(stage.names().join(" | "));

    NotesTool restarted(clock, preferences, celebrations, pins);
    EXPECT_EQ(restarted.notes().first().body, body);
    NotesListTool restartedTool{restarted, &shelf, pins, pasteboard, sounds, workspace};
    stage.showPage(restartedTool);
    EXPECT_TRUE(eventually([&] { return stage.shows(notice); }));
    EXPECT_LT(stage.longestText(), 12'000);
    // A page that has just loaded the note has nothing to undo, so the key must leave the text
    // alone.
    stage.press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(restarted.notes().first().body, body);
}

// The key that makes a note too long to edit is taken back by Undo, as a paste is, and the keys that move
// through a text scroll the kept one.
TEST_F(NotesList, AKeyThatMakesANoteTooLongIsTakenBackByUndo) {
    // 20,000 times 5 characters is 100,000, which the editor still takes, as the x typed below
    // shows. That x makes the note one character too long.
    const QString full = QString("word ").repeated(20'000);
    stage.clipboard.put(full);
    write("");
    stage.showPage(tool);
    stage.click(editor);
    stage.press(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(engine.selectedNote()->body, full);
    stage.type("x");
    ASSERT_EQ(engine.selectedNote()->body, full + "x");
    for (const auto key : {Qt::Key_PageDown, Qt::Key_End, Qt::Key_Down, Qt::Key_Backspace})
        stage.press(key);
    EXPECT_EQ(engine.selectedNote()->body, full + "x");
    stage.press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(engine.selectedNote()->body, full);
    // With the x undone the editor is back, with the cursor still at the end and ready for typing
    // without another click.
    stage.type("y");
    EXPECT_EQ(engine.selectedNote()->body, full + "y");
}
