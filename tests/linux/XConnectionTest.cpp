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

} // namespace

// Waiting for a reply reads the events that came before it, and the socket then has nothing left to wake
// anyone for: the connection must still hand them out, though nothing else happens on it.
TEST(XConnection, HandsOutTheEventsThatAWaitForAReplyRead) {
    XConnection watcher, other;
    const xcb_window_t window = xcb_generate_id(other);
    xcb_create_window(other, XCB_COPY_FROM_PARENT, window, other.root(), 0, 0, 10, 10, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    roundTrip(other);
    watcher.selectEvents(window, XCB_EVENT_MASK_PROPERTY_CHANGE);
    roundTrip(watcher);
    int changes = 0;
    QObject::connect(&watcher, &XConnection::received, [&](const xcb_generic_event_t& event) {
        changes += XConnection::typeOf(event) == XCB_PROPERTY_NOTIFY;
    });
    ASSERT_FALSE(whileSleeping([&] { return changes > 0; }, std::chrono::milliseconds(100)));

    for (const int wanted : {1, 2}) {
        const QByteArray name = "name " + QByteArray::number(wanted);
        xcb_change_property(other, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            quint32(name.size()), name.constData());
        roundTrip(other);
        roundTrip(watcher);
        EXPECT_TRUE(whileSleeping([&] { return changes == wanted; }))
            << "change " << wanted << " was read with a reply and never handed out";
    }
}
