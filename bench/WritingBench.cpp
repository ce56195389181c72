/*
 * Measures typing into a note among a thousand, and the frames of a long teleprompter script. Both
 * go through a shown page, so the figures include the interface as well as the engine behind it.
 */
#include "Report.h"
#include "core/Persist.h"
#include "support/FakeServices.h"
#include "support/Stage.h"
#include "tools/notes/NotesListTool.h"
#include "tools/teleprompter/TeleprompterTool.h"

#include <QThread>

struct Writing : testing::Test, FakeServices {};

TEST_F(Writing, Keystroke) {
    Preferences onDisk(workspace.home.path("preferences.db"));
    QList<Note> notes;
    for (int i = 0; i < 1000; ++i)
        notes << Note{QUuid::createUuid(), QString("A line of note %1.\n").arg(i).repeated(100), clock.now()};
    // The notes are in the store before NotesTool is made over it.
    Persist::save(onDisk, notes, "tavrin.notes.v1");
    NotesTool engine(clock, onDisk, celebrations, pins);
    NotesListTool tool(engine, nullptr, pins, pasteboard, sounds, workspace);

    Stage stage(clock, workspace);
    stage.showPage(tool);
    stage.window.requestActivate();
    stage.find("Start typing. The first line becomes the title.")->forceActiveFocus();
    // The first letter goes in untimed.
    stage.type("x");
    std::vector<double> times;
    for (int i = 0; i < 60; ++i) {
        times.push_back(Report::milliseconds(1, [&] { stage.press(Qt::Key_A); }));
        QThread::msleep(80); // a fast typist
    }
    // Guards the figures: keys that never reached the note would look very fast.
    ASSERT_TRUE(engine.selectedNote()->body.contains("aaaa"));
    std::ranges::sort(times);
    // Of 60 sorted times, index 30 is the middle, and index 54 has nine tenths of them before it.
    Report::atMost("A keystroke among 1,000 notes of 2 KB, median", times[30], 16, "ms");
    Report::atMost("The same, nine in ten", times[54], 16, "ms");
}

TEST_F(Writing, Teleprompter) {
    TeleprompterTool tool(clock, preferences);
    // Four words repeated 2,500 times make the 10,000.
    tool.setScript(QString("Four words to read. ").repeated(2500));
    tool.setSpeed(120);
    tool.start();
    Stage stage(clock, workspace);
    stage.showPage(tool);
    const double frame = Report::milliseconds(300, [&] {
        // About one frame at 60 Hz.
        clock.advance(17ms);
        stage.picture();
    });
    Report::atMost("A frame of a script of 10,000 words", frame, 16, "ms");
}
