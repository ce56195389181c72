/*
 * Shows small pieces of QML on a Stage, works them with clicks and keys as a user would, and reads
 * back their properties or a picture. The clock and workspace come from FakeServices, so time
 * passes only when a test moves it. The stage's clipboard and selection play the program that owns
 * what is pasted, and can hold their answer back. The last two tests do without the fixture,
 * because one needs only a model and the other must destroy its stage midway.
 */
#include "kit/KeyedModel.h"
#include "kit/Symbols.h"
#include "kit/Type.h"
#include "support/FakeServices.h"
#include "support/Stage.h"

#include <QFontInfo>
#include <QTest>

struct Controls : testing::Test, FakeServices {
    // The base classes are built first and destroyed last, so the clock and workspace outlive the
    // stage that uses them.
    Stage stage{clock, workspace};
};

TEST_F(Controls, EverySymbolHasAnIcon) {
    for (const QString& name : Symbols::names()) {
        const QImage mask = Symbols::mask(name, 16, QFont::Normal);
        // The copy shares its pixels until fill() detaches it, so the mask is left as it was.
        QImage blank = mask;
        blank.fill(Qt::transparent);
        EXPECT_NE(mask, blank) << qPrintable(name);
    }
}

// A hidden symbol is left undrawn until it shows, also when it is an item around it that was hidden.
TEST_F(Controls, AHiddenSymbolIsDrawnOnceItShows) {
    QQuickItem& root = stage.showSource(R"(Rectangle {
        width: 40; height: 40; color: "black"
        Item {
            objectName: "box"; anchors.fill: parent; visible: false
            Symbol { anchors.fill: parent; name: "house"; size: 24 }
        }
    })");
    // Drawing once while hidden matters: the symbol has then already been passed over, and must
    // still appear later.
    const QImage hidden = stage.picture();
    // Only the box changes, never the symbol's own property.
    root.findChild<QQuickItem*>("box")->setVisible(true);
    EXPECT_NE(stage.picture(), hidden);
}

// Otherwise the desktop's default face is loaded for it alone.
TEST_F(Controls, ATextThatNamesNoFaceIsSetInTheStandardOne) {
    const QQuickItem& text = stage.showSource(R"(Text { text: "Home" })");
    EXPECT_EQ(QFontInfo(text.property("font").value<QFont>()).family(), Type::standard());
}

TEST_F(Controls, EditorKeepsItsCursorAndUndoHistoryWhileItsTextGoesRound) {
    // Each edit goes out to stored and comes back through the binding. Setting the text afresh
    // each time would move the cursor and clear the undo history.
    QQuickItem& root = stage.showSource(R"(TextEditor {
        property string stored: "one three"
        property int edits
        width: 200; height: 80; label: "Body"; text: stored
        onEdited: text => { stored = text; ++edits }
    })");
    stage.click("Body");
    stage.type("!");
    stage.press(Qt::Key_Home);
    // Two characters, because only the second shows whether the cursor stayed after the first came
    // back.
    stage.type("é ");
    EXPECT_EQ(root.property("stored").toString(), "é one three!");
    stage.press(Qt::Key_Z, Qt::ControlModifier);
    // One undo takes back what was typed at the start and leaves the earlier exclamation mark.
    EXPECT_EQ(root.property("stored").toString(), "one three!");

    // Counts from zero, so that only the change from outside is measured.
    root.setProperty("edits", 0);
    root.setProperty("stored", "<b>from\r\noutside</b>");
    // Markup stays as plain characters, and the line break becomes a single newline.
    EXPECT_EQ(stage.find("Body")->property("text").toString(), "<b>from\noutside</b>");
    // A text set from outside is not reported as an edit.
    EXPECT_EQ(root.property("edits"), 0);

    // Qt gives a document's plain text with ordinary spaces in place of U+00A0, so this one must
    // be kept on purpose when the text goes back out.
    root.setProperty("stored", "10\u00A0kg\nnet");
    stage.press(Qt::Key_End, Qt::ControlModifier);
    stage.type("!");
    EXPECT_EQ(root.property("stored").toString(), "10\u00A0kg\nnet!");
}

namespace {

// Both kinds of text control, each beside a second field to take the focus.
const std::array<const char*, 2> pasteTargets{
    R"(Column { GlassField { width: 200; placeholder: "Body" } GlassField { width: 200; placeholder: "Other" } })",
    R"(Column {
        TextEditor { property string stored; width: 200; height: 60; label: "Body"; text: stored
                     onEdited: text => stored = text }
        GlassField { width: 200; placeholder: "Other" }
    })",
};

} // namespace

TEST_F(Controls, PastesWhatTheOwnerAnswersAndUndoesItInOneStep) {
    for (const char* source : pasteTargets) {
        stage.showSource(source);
        // Looks the control up at every call, as each source brings a new one.
        const auto body = [&] { return stage.find("Body")->property("text").toString(); };
        stage.clipboard.put("XY");
        stage.click("Body");
        stage.type("ab");
        stage.press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(body(), "abXY") << source;
        // Takes away the paste alone; joined with the typing before it, the undo would leave
        // nothing.
        stage.press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(body(), "ab") << source;

        // With everything selected the paste replaces the text, and a single undo must bring it
        // all back.
        stage.press(Qt::Key_A, Qt::ControlModifier);
        stage.press(Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(body(), "XY") << source;
        stage.press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(body(), "ab") << source;

        // The middle button pastes what is selected, where it is clicked.
        stage.selection.put("MID");
        stage.click("Body", Qt::MiddleButton);
        EXPECT_EQ(body(), "abMID") << source;
        stage.press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(body(), "ab") << source;
    }
}

TEST_F(Controls, APasteWaitsForTheOwnerAndIsDroppedOnceItIsNoLongerWanted) {
    // Starts a paste that its owner leaves unanswered, does something in between, then lets the
    // answer come. A control that no longer exists gives "gone".
    const auto pasteThen = [&](const std::function<void()>& meanwhile) {
        stage.clipboard.hangs = true;
        stage.press(Qt::Key_V, Qt::ControlModifier);
        meanwhile();
        stage.clipboard.hangs = false;
        stage.clipboard.answer();
        return stage.find("Body") ? stage.find("Body")->property("text").toString() : "gone";
    };
    for (const char* source : pasteTargets) {
        stage.showSource(source);
        stage.clipboard.put("late");
        stage.click("Body");
        stage.type("a");
        // The text carries over from case to case: "a" becomes "alate" here, where nothing came in
        // between, then "alateb" by typing, and after that it must not change.
        EXPECT_EQ(
            pasteThen([&] { EXPECT_TRUE(eventually([&] { return stage.engine.pasting().isWaiting(); })); }),
            "alate")
            << source;
        // A key typed while waiting drops the paste, so only the b is added.
        EXPECT_EQ(pasteThen([&] { stage.type("b"); }), "alateb") << source;
        EXPECT_EQ(pasteThen([&] { stage.press(Qt::Key_Left); }), "alateb") << source;
        // What was asked for has been replaced, so neither the old content nor the new is pasted.
        EXPECT_EQ(pasteThen([&] { stage.clipboard.put("copied meanwhile"); }), "alateb") << source;
        EXPECT_EQ(pasteThen([&] { stage.click("Other"); }), "alateb") << source;
        // Nor may the late answer go to the field that took the focus.
        EXPECT_EQ(stage.find("Other")->property("text").toString(), "") << source;
        stage.click("Body");
        // The answer comes after its target has been destroyed, and must find nothing to write to.
        EXPECT_EQ(pasteThen([&] { stage.clear(); }), "gone") << source;
        EXPECT_FALSE(stage.engine.pasting().isWaiting());
    }
}

TEST_F(Controls, DateFieldIsTypedAndSteppedPartByPart) {
    QQuickItem& field = stage.showSource(R"(DateField { id: due; onEdited: date => due.date = date })");
    field.setProperty("date", at("2026-01-31 09:05"));
    stage.click("31");
    // From the day to the month, which stands before it.
    stage.press(Qt::Key_Left);
    // February has no 31st, so the day falls back to the 28th.
    stage.type("2");
    EXPECT_EQ(field.property("date").toDateTime(), at("2026-02-28 09:05"));
    // No month of two digits begins with 2, so the typing has already moved on to the day. The
    // digits then fill 14, 2027, 11 and 30 in turn, and p makes it 23:30.
    stage.type("1420271130p");
    EXPECT_EQ(field.property("date").toDateTime(), at("2027-02-14 23:30"));
    stage.click("11");
    stage.press(Qt::Key_Up);
    // The hour steps within its half of the day: after 11 pm comes 12 pm, which is noon on the
    // same date, not midnight.
    EXPECT_EQ(field.property("date").toDateTime(), at("2027-02-14 12:30"));

    stage.click("14");
    // February cannot hold a 31, but the typed day is remembered and takes effect once the month
    // is December.
    stage.type("31");
    stage.click("2");
    stage.type("12");
    EXPECT_EQ(field.property("date").toDateTime(), at("2027-12-31 12:30"));
}

TEST_F(Controls, MenuStaysInsideTheWindowAndReportsItsChoice) {
    // The button stands far to the right and down, where a menu has little room.
    QQuickItem& button = stage.showSource(R"(MenuButton {
        property int choice: -1
        x: 560; y: 420; title: "Pick"
        items: [{ title: "Recent", header: true }, "One", { separator: true }, { title: "Two", checked: true }]
        onChosen: index => choice = index
    })");
    const Overlays& overlays = stage.engine.overlays();
    stage.click("Pick");
    stage.picture("menu");
    EXPECT_TRUE(overlays.hasOpenMenu());
    const QRect covered = overlays.coveredArea().boundingRect();
    EXPECT_TRUE(QRect({}, stage.window.size()).contains(covered));
    EXPECT_TRUE(covered.contains(stage.find("Two")->mapToScene({5, 5}).toPoint()));

    stage.click("Two");
    // Headers and separators count as rows: Recent is 0, One is 1, the line is 2 and Two is 3.
    EXPECT_EQ(button.property("choice"), 3);
    EXPECT_FALSE(overlays.hasOpenMenu());
    // A closed menu must give back the area that it covered.
    EXPECT_TRUE(overlays.coveredArea().isEmpty());
}

TEST_F(Controls, SectionsFadeIntoOneAnother) {
    stage.showSource(R"(SectionedTool {
        property list<Component> pages: [Component { Label { text: "first" } }, Component { Label { text: "second" } }]
        width: 300; height: 100; sections: ["A", "B"]; content: pages[selection]
        onSelected: index => selection = index
    })");
    EXPECT_TRUE(stage.shows("first"));
    stage.click("B");
    // Both may show during the fade, so the test waits until only the second is left.
    EXPECT_TRUE(eventually([&] { return stage.shows("second") && !stage.shows("first"); }));
}

TEST_F(Controls, WheelScrollsAListWithinItsBounds) {
    QQuickItem& list = stage.showSource(R"(ScrollList {
        width: 100; height: 100; model: 8; delegate: Label { height: 20; text: index }
    })");
    const auto turn = [&](int steps) {
        // Drawing first brings the list's layout up to date before the wheel turns.
        stage.picture();
        QWheelEvent wheel({50, 50}, {50, 50}, {}, {0, 120 * steps}, {}, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&stage.window, &wheel);
        return list.property("contentY").toInt();
    };
    // Eight rows of 20 make 160 in a view of 100, so the list can scroll by 60 at most. One step
    // moves it 48; five more would pass the end and stop at 60, and five back stop at 0.
    EXPECT_EQ(turn(-1), 48);
    EXPECT_EQ(turn(-5), 60);
    EXPECT_EQ(turn(5), 0);
}

TEST_F(Controls, TimelineTicksOnBoundariesAndOnlyWhileVisible) {
    clock.set(at("2026-03-10 09:00:45"));
    QQuickItem& timeline = stage.showSource("Timeline { interval: 60; aligned: true }");
    // Aligned, the first tick comes after 15 seconds at 09:01:00, not a full interval after the
    // start. At 09:01:05 the time shown is still that boundary.
    clock.advance(20s);
    EXPECT_EQ(timeline.property("now").toDateTime(), at("2026-03-10 09:01"));
    timeline.setVisible(false);
    // Hidden, it leaves no timer behind to wake the process.
    EXPECT_EQ(clock.pendingCount(), 0);
}

// An item that leaves a hidden parent as it is destroyed shows again, and says so from its base's destructor,
// where none of the kit's own code may run. The sanitize preset catches what would.
TEST_F(Controls, ItemsDestroyedInAHiddenParentRunNoneOfTheirCode) {
    for (const char* source : {"Item { visible: false; Symbol { name: \"circle\" } }",
                               "Item { visible: false; Timeline { interval: 1 } }"}) {
        QQuickItem& hidden = stage.showSource(source);
        ASSERT_EQ(hidden.childItems().size(), 1) << source;
        delete hidden.childItems().first();
        EXPECT_EQ(clock.pendingCount(), 0) << source;
    }
}

TEST(KeyedModel, KeepsTheRowsThatStay) {
    KeyedModel model;
    model.setRows({"a", "b", "c", "d"});
    // Follows the row of "c". Were that row removed and put in again, the index would become
    // invalid and its row -1.
    const QPersistentModelIndex kept = model.index(2);
    // The row of "c" moves to 1, then 2, then 0, and the second list also holds the key "a" twice.
    for (const QVariantList& rows : {QVariantList{"x", "c", "a"}, {"a", "a", "c", "y"}, {"c", "a"}}) {
        model.setRows(rows);
        EXPECT_EQ(model.rows(), rows);
        EXPECT_EQ(kept.row(), rows.indexOf("c"));
    }
}

// Qt gives a row that a list lets go to the application, to be deleted later. The row still uses the
// engine and its clock, and must not outlive them.
TEST(KitEngine, TakesTheRowsThatAListLetGoWithIt) {
    FakeServices services;
    // Held by pointer, so that the test can destroy the stage and its engine before it looks at
    // the row.
    auto stage = std::make_unique<Stage>(services.clock, services.workspace);
    QQuickItem& list = stage->showSource(R"(ListView {
        property Item row
        width: 100; height: 100; model: 1
        delegate: ActivityIndicator { visible: false; Component.onCompleted: ListView.view.row = this }
    })");
    // Becomes null by itself when the row is deleted.
    const QPointer row = list.property("row").value<QQuickItem*>();
    ASSERT_TRUE(row);
    // The list lets its row go. No event loop runs before the reset, so a deletion put off until
    // later cannot have happened yet.
    list.setProperty("model", 0);
    stage.reset();
    EXPECT_FALSE(row);
    // Frees the row if the check above has failed; otherwise the pointer is null and this does
    // nothing.
    delete row;
}
