#include "linux/XConnection.h"

#include "support/Testing.h"

#include <QEventLoop>
#include <QTimer>

namespace {

void roundTrip(XConnection& x) {
    xOwned(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
}

/// Runs the event loop as the program does, sleeping between wakes, until the condition holds.
bool whileSleeping(const std::function<bool()>& condition,
                   std::chrono::milliseconds patience = std::chrono::seconds(5)) {
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.exit(1);
    });
    check.start(20);
    QTimer::singleShot(patience, &loop, [&] { loop.exit(0); });
    return loop.exec() == 1;
}

xcb_window_t windowOf(XConnection& x) {
    const xcb_window_t window = xcb_generate_id(x);
    xcb_create_window(x, XCB_COPY_FROM_PARENT, window, x.root(), 0, 0, 10, 10, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    roundTrip(x);
    return window;
}

void rename(XConnection& x, xcb_window_t window, const QByteArray& name) {
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        quint32(name.size()), name.constData());
    roundTrip(x);
}

/// Counts the changes of the window's properties that the connection hands out.
struct Listener {
    explicit Listener(xcb_window_t window) {
        x->selectEvents(window, XCB_EVENT_MASK_PROPERTY_CHANGE);
        roundTrip(*x);
        QObject::connect(&*x, &XConnection::received, [this](const xcb_generic_event_t& event) {
            changes += XConnection::typeOf(event) == XCB_PROPERTY_NOTIFY;
        });
    }

    std::unique_ptr<XConnection> x = std::make_unique<XConnection>();
    int changes = 0;
};

} // namespace

// Waiting for a reply reads the events that came before it, and the socket then has nothing left to wake
// anyone for: the connection must still hand them out, though nothing else happens on it.
TEST(XConnection, HandsOutTheEventsThatAWaitForAReplyRead) {
    XConnection other;
    const xcb_window_t window = windowOf(other);
    Listener watcher(window);
    ASSERT_FALSE(whileSleeping([&] { return watcher.changes > 0; }, std::chrono::milliseconds(100)));

    for (const int wanted : {1, 2}) {
        rename(other, window, "name " + QByteArray::number(wanted));
        roundTrip(*watcher.x);
        EXPECT_TRUE(whileSleeping([&] { return watcher.changes == wanted; }))
            << "change " << wanted << " was read with a reply and never handed out";
    }
}

// The connections of a thread are watched together.
TEST(XConnection, EachHearsItsEventsWhileOthersComeAndGo) {
    XConnection other;
    const xcb_window_t window = windowOf(other);
    auto first = std::make_unique<Listener>(window);
    Listener second(window);

    rename(other, window, "both");
    EXPECT_TRUE(whileSleeping([&] { return first->changes == 1 && second.changes == 1; }));
    first.reset();
    rename(other, window, "one gone");
    EXPECT_TRUE(whileSleeping([&] { return second.changes == 2; }));
    Listener third(window);
    rename(other, window, "one more");
    EXPECT_TRUE(whileSleeping([&] { return second.changes == 3 && third.changes == 1; }));
}

// Hearing an event on one connection may wait for a reply on another, which reads that one's events too:
// they are handed out before the thread sleeps, not at whatever wakes it next.
TEST(XConnection, HandsOutWhatAnotherConnectionsWaitReadBeforeSleeping) {
    XConnection other;
    const xcb_window_t window = windowOf(other);
    Listener first(window);
    Listener second(window);
    QObject::connect(&*first.x, &XConnection::received, [&] { roundTrip(*second.x); });
    whileSleeping([] { return false; }, std::chrono::milliseconds(100));
    rename(other, window, "both");
    roundTrip(*first.x);

    QEventLoop loop;
    QObject::connect(&*second.x, &XConnection::received, &loop, [&] { loop.exit(1); });
    QTimer::singleShot(std::chrono::milliseconds(500), &loop, [&] { loop.exit(0); });
    EXPECT_EQ(loop.exec(), 1) << "the change waited for the next wake";
    EXPECT_EQ(first.changes, 1);
}
