/*
 * Drives one DeveloperTool on fake services, partly by direct calls and partly by clicks and keys
 * on a Stage, and compares what it stores, prints, stops and converts with fixed texts. The tool
 * and the page share state, so text set on the tool is converted by a click on the page and read
 * back from the tool. Commands run as real processes, which is why their results are waited for,
 * while the list of listeners comes from a table the test writes. The paste tests at the end
 * follow one input text through the editor, its read-only form and Undo.
 */
#include "kit/LongText.h"
#include "support/FakeServices.h"
#include "support/Stage.h"
#include "tools/developer/DeveloperFaces.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The line feed comes first, so rows can be strung after a header and the table ends without an
// empty line.
QString row(const QString& name, const QString& pid, const QString& address) {
    return QString("\n%1  %2 me 3u IPv4 1 0t0 TCP %3 (LISTEN)").arg(name, pid, address);
}

} // namespace

struct Developer : testing::Test, FakeServices {
    // Starts a second command while the first still runs. That one must be ignored: the output
    // stays at "Running…", and the text returned at the end is that of the first command alone.
    QString outputOf(const QString& command) {
        tool.run({QUuid::createUuid(), "name", command});
        tool.run({QUuid::createUuid(), "dropped", "echo dropped"});
        EXPECT_EQ(tool.output(), "Running…");
        EXPECT_TRUE(eventually([this] { return !tool.runningID(); }));
        return tool.output();
    }

    QString converted(const QString& button, const QString& input) {
        tool.setUtilityInput(input);
        stage.click(button);
        return tool.utilityOutput();
    }

    // Members are destroyed in reverse order, so the stage goes before the tool its pages work on,
    // and the fakes in the base class outlive both.
    DeveloperTool tool{clock, preferences, pasteboard, workspace, ports};
    Stage stage{clock, workspace};
};

TEST_F(Developer, KeepsTrimmedCommandsAcrossLaunches) {
    // A blank name falls back to the trimmed command, and a command that is blank once trimmed
    // isn't added at all, hence the single entry.
    tool.addCommand(" ", " ls -la \n");
    tool.addCommand("blank", " \n");
    ASSERT_EQ(tool.commands().size(), 1);
    EXPECT_EQ(tool.commands()[0].name, "ls -la");
    // A second tool on the same preferences stands for the next launch: it has to read back just
    // what the first one wrote.
    EXPECT_EQ(DeveloperTool(clock, preferences, pasteboard, workspace, ports).commands(), tool.commands());

    stage.showPage(CommandsTool(tool));
    stage.click("Delete command");
    // Deleting the last command writes an empty list rather than leaving the old one in place.
    EXPECT_EQ(preferences.data("tavrin.dev.commands"), "[]");
}

TEST_F(Developer, TheFirstCommandTakesThePlaceOfTheHint) {
    stage.showPage(CommandsTool(tool));
    stage.click("Command, e.g. npm run dev");
    stage.type("ls\n");
    // The line feed in the typed text acts as Enter, which saves the command and empties the field
    // for the next one.
    EXPECT_EQ(stage.find("Command, e.g. npm run dev")->property("text").toString(), "");
    ASSERT_TRUE(stage.shows("Run ls"));
    // The row's top edge is measured from that of the save button, so a hint still taking up room
    // between them would push the row too far down.
    EXPECT_LT(stage.find("Run ls")->mapToItem(stage.find("Save command"), {}).y(), 45);
}

TEST_F(Developer, RunsOneCommandAtHomeAndShowsItsTail) {
    // Standard error is shown along with standard output, and the line feed at the very end is
    // dropped.
    EXPECT_EQ(outputOf("pwd; echo oops >&2"), qEnvironmentVariable("HOME") + "\noops");
    // Fifty million zero bytes come before the numbers 1 to 100. Only the end of the output is
    // kept, so its first line is 62 and nothing of the flood is left.
    EXPECT_EQ(outputOf("head -c 50000000 /dev/zero; seq 100").section(u'\n', 0, 0), "62");
    // Output of nothing but blanks counts as none; the exit status then decides between "Done" and
    // "Failed".
    EXPECT_EQ(outputOf("echo ' '"), "Done (no output)");
    EXPECT_EQ(outputOf("false"), "Failed (no output)");
    EXPECT_FALSE(tool.lastRunSucceeded());
}

TEST(Listeners, AreReadOncePerProcessAndPortAndSortedByPort) {
    // Process 9 listens on port 80 over IPv4 and IPv6 and must appear once, with \x20 in its name
    // read as a space. Three lines are skipped: one whose process ID is no number, one whose
    // address has no port, and one with too few columns. Ports are compared as numbers, since as
    // text 631 would come before 80.
    const QString table = "HEADER" + row("cups", "7", "127.0.0.1:631") + row("My\\x20App", "9", "*:80") +
                          row("My\\x20App", "9", "[::1]:80") + row("other", "8", "*:80") +
                          row("COMMAND", "PID", "NAME") + row("odd", "5", "::") + "\na 1 b c d e *:1 f";
    EXPECT_THAT(parseListeners(table), ElementsAre(Listener{"80", "My App", 9}, Listener{"80", "other", 8},
                                                   Listener{"631", "cups", 7}));
}

TEST_F(Developer, StopsOnTheSecondClickAndOnlyWhatStillListens) {
    // The third process is itself named "all", so "Stop all" is simply its button. Its ID is -1,
    // which kill() would take as every process it may signal, so it must never reach terminate.
    ports.table = "HEADER" + row("a", "100", "*:80") + row("b", "200", "*:81") + row("all", "-1", "*:82");
    stage.showPage(PortsTool(tool));
    stage.click("Open localhost:80");
    EXPECT_THAT(workspace.opened, ElementsAre(QUrl("http://localhost:80")));
    // The first two clicks confirm the stop of ID -1, which does nothing. "Stop a" then waits for
    // its second click, and "Stop b" takes that wait over, so still nothing has been stopped.
    for (const char* name : {"Stop all", "Click again to stop", "Stop a", "Stop b"})
        stage.click(name);
    EXPECT_THAT(ports.terminated, IsEmpty());
    // Only the button clicked last is waiting, so this ends b with ID 200 and leaves a alone.
    stage.click("Click again to stop");

    // Process 100 now has another name and port, while the page still shows a. The stop has to
    // check the current table first, or it would end a process the user never chose.
    ports.table = "HEADER" + row("successor", "100", "*:9000");
    stage.click("Stop a");
    stage.click("Click again to stop");
    EXPECT_THAT(ports.terminated, ElementsAre(200));
    // The list is read again a little after a stop, once the clock has moved on, and only then
    // shows the successor.
    clock.advance(600ms);
    EXPECT_THAT(tool.listeners(), ElementsAre(Listener{"9000", "successor", 100}));
}

TEST_F(Developer, ConvertsTexts) {
    // The first number is 2^53 + 1, which a double can't hold, and the second is beyond a double's
    // range. Both must come back digit for digit, so numbers have to be carried as text. Minifying
    // keeps the order of the keys, while formatting sorts them.
    const QString json = R"( {"b":[9007199254740993, 1.10e+400,{}], "\u0061":"x\/\\/"} )";
    // 1.7e9 is read as seconds and 1700000000999 as milliseconds; both give this instant, with the
    // odd 999 milliseconds left out.
    const QString instant = "Tuesday, November 14, 2023 at 10:13:20 PM\n2023-11-14T22:13:20Z";
    // Input that is no number, or one far out of range, gets the current time instead of an error.
    const QString now = "Now: 1773133200 (seconds)\n1773133200000 (milliseconds)";
    const QString noBase64 = "That isn't valid Base64 text.";
    // Each entry is a button, its input and the wanted output. Base64 needs its padding, though
    // blanks around it don't matter. URL decoding is all or nothing: the bare percent sign in "%41
    // 100%" and the unfinished UTF-8 sequence in "%41%C3" leave the whole text as it was, even the
    // valid %41. A plus sign stays a plus.
    const QList<std::array<QString, 3>> cases{
        {"Minify", json, R"({"b":[9007199254740993,1.10e+400,{}],"\u0061":"x/\\/"})"},
        {"Format JSON", json,
         "{\n  \"\\u0061\": \"x/\\\\/\",\n  \"b\": [\n    9007199254740993,\n    1.10e+400,\n    {}\n  ]\n}"},
        {"Format JSON", " null\n", "null"},
        {"Base64 ↑", " é", "IMOp"},
        {"Base64 ↓", "\nYQ==\n", "a"},
        {"Base64 ↓", "YQ", noBase64},
        {"Base64 ↓", "YWJj\n\n\n\nYWJj", noBase64},
        {"Base64 ↓", "ww==", noBase64},
        {"Base64 ↓", "", ""},
        {"Timestamp", " 1.7e9 ", instant},
        {"Timestamp", "1700000000999", instant},
        {"Timestamp", "12abc", now},
        {"Timestamp", "nan", now},
        {"Timestamp", "-1e300", now},
        {"URL encode", "a b&c=é#%", "a%20b&c=%C3%A9%23%25"},
        {"URL decode", "a+%C3%a9", "a+é"},
        {"URL decode", "%41 100%", "%41 100%"},
        {"URL decode", "%41%C3", "%41%C3"},
    };
    stage.showPage(DevUtilitiesTool(tool));
    for (const auto& [button, input, result] : cases)
        EXPECT_EQ(converted(button, input), result) << qPrintable(button + ' ' + input);
    // Each text breaks one rule of JSON, such as a comma before the bracket, a leading zero or a
    // raw tab inside a string. The million open brackets must be refused too, without the parser
    // using up the stack by recursion.
    for (const QString& bad : QStringList{"", "[1,]", "01", "1.", "{1:2}", "\"\t\"", "\"\\x\"", "\"a", "1 2",
                                          QString(1'000'000, u'[')})
        EXPECT_EQ(converted("Minify", bad), "That doesn't look like valid JSON.");

    EXPECT_EQ(QUuid(converted("UUID", "")).version(), QUuid::Random);
    stage.click("Copy");
    // A UUID is copied in capitals.
    EXPECT_EQ(pasteboard.text, tool.utilityOutput().toUpper());
}

TEST_F(Developer, TakesAVeryLongPastePastTheEditor) {
    const QString text = QString("line\n").repeated(100'000);
    // The line feeds at the cuts belong to no piece, so joining with one line feed each restores
    // the text.
    EXPECT_EQ(LongText::pieces(text).join(u'\n'), text);
    // Without line feeds it is cut between characters: here every letter carries a mark.
    const QString marked = "a" + QString("e\u0301").repeated(10'000);
    const QStringList pieces = LongText::pieces(marked);
    EXPECT_EQ(pieces.join(""), marked);
    EXPECT_GT(pieces.size(), 1);
    // With the "a" in front, each letter sits at an odd position and its mark at an even one, so a
    // cut at an even position would part the two and a piece would begin with a mark.
    for (const QString& piece : pieces.sliced(1))
        EXPECT_TRUE(piece.startsWith(u'e')) << piece.size();

    stage.clipboard.put(text);
    stage.showPage(DevUtilitiesTool(tool));
    stage.click("Paste text, JSON, Base64 or a timestamp…");
    stage.type("a");
    stage.press(Qt::Key_V, Qt::ControlModifier);
    // Compared inside EXPECT_TRUE so that a failure doesn't print half a million characters.
    EXPECT_TRUE(tool.utilityInput() == "a" + text);

    stage.click("Clear");
    stage.clipboard.put("short");
    stage.press(Qt::Key_V, Qt::ControlModifier);
    // After "Clear" the keys reach the editor again without a click. Nine characters are compared,
    // four more than were pasted, so anything left of the long text would show.
    EXPECT_EQ(tool.utilityInput().left(9), "short");
}

TEST_F(Developer, KeepsEveryCharacterOfAPasteAndShowsWhatTheEditorWouldChangeAsItIs) {
    // Each entry is the paste, its Base64, its URL encoding and the way it is shown. Carriage
    // returns and the separators U+2028 and U+2029 make a text read-only; a no-break space, a tab
    // and even a NUL leave it editable. The NUL needs an explicit length, or the literal would end
    // at it.
    const QList<std::array<QString, 4>> cases{
        {"a\r\nb", "YQ0KYg==", "a%0D%0Ab", "read-only"},
        {"a\rb\u2028c", "YQ1i4oCoYw==", "a%0Db%E2%80%A8c", "read-only"},
        {"10\u00A0kg", "MTDCoGtn", "10%C2%A0kg", "editable"},
        {"a\tb\n", "YQliCg==", "a%09b%0A", "editable"},
        {QString::fromUtf8("a\0b", 3), "YQBi", "a%00b", "editable"},
        {"a\u2029b", "YeKAqWI=", "a%E2%80%A9b", "read-only"},
    };
    stage.showPage(DevUtilitiesTool(tool));
    const QString field = "Paste text, JSON, Base64 or a timestamp…";
    // A kept text is shown a frame or so after the paste; an editable one at once.
    const auto shownAs = [&]() -> QString {
        // The "Clear" button is taken as the sign of a kept text. An empty result means that
        // neither form shows the paste yet, and the wait below relies on that.
        if (stage.shows("Clear"))
            return "read-only";
        const QQuickItem* editor = stage.find(field);
        return editor && !editor->property("text").toString().isEmpty() ? "editable" : "";
    };
    for (const auto& [pasted, base64, encoded, shown] : cases) {
        // Emptying the input brings the editor back after a read-only case, so that the click
        // finds its field.
        tool.setUtilityInput("");
        stage.click(field);
        stage.clipboard.put(pasted);
        stage.press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(tool.utilityInput(), pasted);
        EXPECT_TRUE(eventually([&] { return !shownAs().isEmpty(); })) << qPrintable(pasted);
        EXPECT_EQ(shownAs(), shown) << qPrintable(pasted);
        stage.click("Base64 ↑");
        EXPECT_EQ(tool.utilityOutput(), base64);
        stage.click("URL encode");
        EXPECT_EQ(tool.utilityOutput(), encoded);
    }
}

TEST_F(Developer, NoKeyLosesAPasteKeptAsItIsAndUndoTakesItBack) {
    const QString notice = "Kept exactly as pasted, so it can't be edited here. Clear it to type anew.";
    stage.showPage(DevUtilitiesTool(tool));
    stage.click("Paste text, JSON, Base64 or a timestamp…");
    // The typed "x" gives Undo a state to return to that differs from an empty input.
    stage.type("x");
    stage.clipboard.put(QString("a\r\nb\n").repeated(20));
    stage.press(Qt::Key_V, Qt::ControlModifier);
    const QString kept = "x" + QString("a\r\nb\n").repeated(20);
    ASSERT_EQ(tool.utilityInput(), kept);
    // From here on neither letters nor Enter may change the kept text.
    stage.type("q\n");
    // Select all followed by Delete or Cut would empty a normal editor, a second Ctrl+V would add
    // to the text, and Redo has nothing to bring back yet.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> strays[]{
        {Qt::Key_Backspace, {}},
        {Qt::Key_Delete, {}},
        {Qt::Key_V, Qt::ControlModifier},
        {Qt::Key_A, Qt::ControlModifier},
        {Qt::Key_Delete, {}},
        {Qt::Key_X, Qt::ControlModifier},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}};
    for (const auto& [key, modifiers] : strays)
        stage.press(key, modifiers);
    EXPECT_EQ(tool.utilityInput(), kept);

    // The notice and its button lie in a line of their own, under the text.
    ASSERT_TRUE(eventually([&] { return stage.shows(notice); }));
    const QQuickItem* line = stage.find("Clear")->parentItem();
    const QQuickItem* text = line->parentItem()->childItems().first();
    EXPECT_GE(line->mapToScene({}).y(), text->mapToScene({0, text->height()}).y());
    EXPECT_GE(stage.find(notice)->mapToScene({}).y(), text->mapToScene({0, text->height()}).y());

    // Undo takes the paste back, and a second Undo changes nothing more; Redo brings the paste back.
    for (int undo = 0; undo < 2; ++undo) {
        stage.press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(tool.utilityInput(), "x");
    }
    stage.press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(tool.utilityInput(), kept);

    // "Clear" too can be undone, until something is typed.
    stage.click("Clear");
    EXPECT_EQ(tool.utilityInput(), "");
    stage.press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(tool.utilityInput(), kept);
    // Two steps lie on top of each other: the first Undo takes back "Clear", this one the paste
    // itself.
    stage.press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(tool.utilityInput(), "x");
    stage.type("y");
    EXPECT_EQ(tool.utilityInput(), "xy");
    // Typing after an Undo drops what could be redone, so the paste doesn't come back over "xy".
    stage.press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(tool.utilityInput(), "xy");
}

TEST_F(Developer, APasteWithANoBreakSpaceIsUndoneAndTypingGoesOnAfterIt) {
    stage.showPage(DevUtilitiesTool(tool));
    stage.click("Paste text, JSON, Base64 or a timestamp…");
    stage.type("x");
    stage.clipboard.put("10\u00A0kg");
    stage.press(Qt::Key_V, Qt::ControlModifier);
    stage.press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(tool.utilityInput(), "x");
    stage.press(Qt::Key_V, Qt::ControlModifier);
    stage.type("!");
    // The "!" lands behind the paste, so the cursor has to be at its end, and the space must still
    // be U+00A0 after the editor has handled the text.
    EXPECT_EQ(tool.utilityInput(), "x10\u00A0kg!");
}
