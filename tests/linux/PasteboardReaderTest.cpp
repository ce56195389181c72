/*
 * Checks that pasting puts the right text into both kinds of text field and holds up the event
 * loop for less than 50 ms, even if the program that owns the text does not answer. Owner runs
 * xclip as that program and can stop and wake it by signal, while longestStall times the loop. The
 * tests with a hung owner paste into two fields, see both stay empty, wake the owner and then look
 * where the text went.
 */
#include "linux/X11PasteboardReader.h"
#include "linux/XConnection.h"
#include "support/FakeServices.h"
#include "support/Stage.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <csignal>

namespace {

/// Another program that owns the clipboard, and that can be stopped so that it answers nobody.
class Owner {
public:
    explicit Owner(const QByteArray& text, const char* selection = "clipboard") : m_selection(selection) {
        XConnection x;
        // Read before xclip starts; otherwise the new owner could be taken for the old one and the
        // wait below would not end.
        const xcb_window_t before = ownerOf(x);
        // With -quiet xclip stays in the foreground, so the process started here is the one that
        // owns the selection and gets the signals.
        m_process.start("xclip", {"-quiet", "-selection", selection});
        m_process.write(text);
        // xclip reads its input to the end before it takes the selection, so the channel has to be
        // closed.
        m_process.closeWriteChannel();
        m_process.waitForBytesWritten();
        // Only the X server is asked, and Qt hears of the new owner only when its events are next handled.
        while (ownerOf(x) == before)
            QThread::msleep(5);
    }
    ~Owner() {
        m_process.kill();
        wake();
        m_process.waitForFinished();
    }

    void hang() { ::kill(pid_t(m_process.processId()), SIGSTOP); }
    void wake() { ::kill(pid_t(m_process.processId()), SIGCONT); }

private:
    xcb_window_t ownerOf(XConnection& x) const {
        // The server knows selections by atom, here in capitals: "clipboard" becomes CLIPBOARD.
        const auto reply = xOwned(xcb_get_selection_owner_reply(
            x, xcb_get_selection_owner(x, x.atom(QByteArray(m_selection).toUpper())), nullptr));
        return reply ? reply->owner : XCB_NONE;
    }

    const char* m_selection;
    QProcess m_process;
};

/// The longest time in milliseconds that the event loop did not turn, from the start of the work to a
/// quarter of a second after it. A stall that begins in that time is measured whole.
qint64 longestStall(const std::function<void()>& work) {
    QElapsedTimer gap;
    qint64 longest = 0;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    // Each tick records the time since the one before. If the loop is blocked for 80 ms, the next
    // tick comes late and brings in those 80.
    ticks.callOnTimeout([&] { longest = std::max(longest, gap.restart()); });
    ticks.start(1);
    gap.start();
    work();
    // Work that does not turn the loop lets no tick through, so its own duration is taken here.
    longest = std::max(longest, gap.restart());
    QEventLoop loop;
    // Keeps the loop turning for a while, so that work put off until later is timed as well.
    QTimer::singleShot(250, &loop, &QEventLoop::quit);
    loop.exec();
    return longest;
}

struct PasteboardReading : testing::Test, FakeServices {
    QString body() const { return stage.find("Body")->property("text").toString(); }
    void paste() const { stage.press(Qt::Key_V, Qt::ControlModifier); }

    X11PasteboardReader reader{32 << 20};
    X11PasteboardReader selection{32 << 20, "PRIMARY"};
    // Declared last, because it is built from both readers and the fake services.
    Stage stage{clock, workspace, reader, selection};
};

constexpr std::array fields{
    R"(GlassField { width: 200; placeholder: "Body" })",
    R"(TextEditor { width: 200; height: 60; label: "Body"; onEdited: text => this.text = text })",
};

} // namespace

TEST_F(PasteboardReading, TakesALiveOwnersTextAsTheFieldsOwnPasteDid) {
    const Owner owner("a\r\nb\u00A0c");
    // The same text ends up differently: GlassField keeps "\r\n" and the no-break space, whereas
    // TextEditor makes them a plain line break and a plain space.
    for (const auto& [source, pasted] : {std::pair{fields[0], "xa\r\nb\u00A0c"}, {fields[1], "xa\nb c"}}) {
        stage.showSource(source);
        stage.click("Body");
        stage.type("x");
        paste();
        EXPECT_TRUE(eventually([&] { return body() == pasted; })) << qPrintable(body());
        // One undo takes back the whole paste and leaves the "x" that was typed before it.
        stage.press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(body(), "x");
    }
}

TEST_F(PasteboardReading, AHungOwnerStallsNoFieldAndItsLateAnswerStillGoesIn) {
    const auto show = [&] {
        stage.showSource(R"(Column {
            GlassField { width: 200; placeholder: "Body" }
            TextEditor { width: 200; height: 60; label: "Notes"; onEdited: text => this.text = text }
        })");
        // Has the stage drawn, so that drawing is part of the time measured when show is the work.
        stage.picture();
    };
    show();
    Owner owner("late");
    owner.hang();
    // Qt's text controls look at every new clipboard themselves.
    EXPECT_LT(longestStall([] {}), 50);
    EXPECT_LT(longestStall(show), 50);

    // The order matters for the end of the test: Body is pasted into last, so the late answer goes
    // there and Notes, whose request was overtaken, stays empty.
    for (const char* field : {"Notes", "Body"}) {
        stage.click(field);
        EXPECT_LT(longestStall([&] { paste(); }), 50) << field;
        EXPECT_EQ(stage.find(field)->property("text").toString(), "") << field;
    }
    owner.wake();
    EXPECT_TRUE(eventually([&] { return body() == "late"; }));
    EXPECT_EQ(stage.find("Notes")->property("text").toString(), "");
}

TEST_F(PasteboardReading, TheMiddleButtonPastesWhatIsSelectedWithoutWaitingForItsOwner) {
    stage.showSource(R"(Column {
        GlassField { width: 200; placeholder: "Body" }
        TextEditor { width: 200; height: 60; label: "Notes"; onEdited: text => this.text = text }
    })");
    // Text that is merely selected belongs to the primary selection, which the stage reads through
    // the second reader.
    Owner owner("mid", "primary");
    owner.hang();
    for (const char* field : {"Notes", "Body"}) {
        EXPECT_LT(longestStall([&] { stage.click(field, Qt::MiddleButton); }), 50) << field;
        EXPECT_EQ(stage.find(field)->property("text").toString(), "") << field;
    }
    owner.wake();
    EXPECT_TRUE(eventually([&] { return body() == "mid"; }));
    // As with the clipboard, only the field asked for last gets the answer.
    EXPECT_EQ(stage.find("Notes")->property("text").toString(), "");
}
