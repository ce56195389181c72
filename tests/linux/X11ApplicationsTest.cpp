/*
 * Plays the windows of other programs on the X display and checks which program is named as
 * frontmost. The fixture opens two ordinary windows and a dock, then waits until the window
 * manager lists the ordinary ones. Each test writes the active window to the root itself and waits
 * for the answer to follow. It moves away from a known window first, so that a change can be seen.
 */
#include "linux/X11Applications.h"

#include "support/Testing.h"

namespace {

/// A window of another program, as the window manager sees it.
xcb_window_t show(XConnection& x, const QByteArray& windowClass, const QByteArray& type,
                  xcb_window_t owner = XCB_NONE) {
    const xcb_window_t window = xcb_generate_id(x);
    xcb_create_window(x, XCB_COPY_FROM_PARENT, window, x.root(), 0, 0, 200, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    // WM_CLASS holds two strings, instance and class, each ended by a zero byte: "Grinder" gives
    // "grinder", zero, "Grinder", zero, 16 bytes in all.
    const QByteArray classes = windowClass.toLower() + '\0' + windowClass + '\0';
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        classes.size(), classes.data());
    const xcb_atom_t kind = x.atom(type);
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, x.atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1,
                        &kind);
    // Not focused as it appears, so that only the test says which window is active.
    const quint32 neverUsed = 0;
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, x.atom("_NET_WM_USER_TIME"), XCB_ATOM_CARDINAL, 32,
                        1, &neverUsed);
    if (owner != XCB_NONE)
        xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32,
                            1, &owner);
    // Mapped last, since a window manager reads the properties when the window asks to appear.
    xcb_map_window(x, window);
    xcb_flush(x);
    return window;
}

// Writes the property directly instead of asking the window manager, so neither the real focus nor
// the stacking order is changed by it.
void makeActive(XConnection& x, xcb_window_t window) {
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, x.root(), x.atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 32,
                        1, &window);
    xcb_flush(x);
}

} // namespace

struct Windows : testing::Test {
    Windows() {
        EXPECT_TRUE(eventually([&] {
            const QList<quint32> managed = x.cardinals(x.root(), "_NET_CLIENT_LIST_STACKING");
            return managed.contains(behind) && managed.contains(front);
        }));
    }

    // Gives an empty name when there is no frontmost application, so the comparisons can be made
    // without a check.
    QString frontmost() { return applications.frontmost().value_or(RunningApplication{}).name; }

    XConnection x;
    X11Applications applications;
    // The order of these members matters: the connection must exist first, and the window shown
    // later is expected to lie on top.
    const xcb_window_t behind = show(x, "Grinder", "_NET_WM_WINDOW_TYPE_NORMAL");
    const xcb_window_t front = show(x, "Mill", "_NET_WM_WINDOW_TYPE_NORMAL");
    const xcb_window_t panel = show(x, "Tint2", "_NET_WM_WINDOW_TYPE_DOCK");
};

TEST_F(Windows, APanelWithTheKeyboardGivesWayToTheOrdinaryWindowInFront) {
    makeActive(x, behind);
    ASSERT_TRUE(eventually([&] { return frontmost() == "Grinder"; }));
    makeActive(x, panel);
    ASSERT_TRUE(eventually([&] { return frontmost() != "Grinder"; }));
    EXPECT_EQ(frontmost(), "Mill");

    // Nor is the window in front one on another desktop, as a window manager marks it.
    const quint32 elsewhere = x.cardinals(x.root(), "_NET_CURRENT_DESKTOP").value(0) + 1;
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, front, x.atom("_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL, 32, 1,
                        &elsewhere);
    makeActive(x, behind);
    ASSERT_TRUE(eventually([&] { return frontmost() == "Grinder"; }));
    makeActive(x, panel);
    // With Mill elsewhere, Grinder is the ordinary window in front, so the name must stay the same
    // for the whole second.
    EXPECT_FALSE(eventually([&] { return frontmost() != "Grinder"; }, std::chrono::seconds(1)));
}

TEST_F(Windows, ADialogWithTheKeyboardCountsForItsOwnWindow) {
    // The dialog names the Grinder window as its owner, and so must count for it rather than be
    // passed over like the dock.
    const xcb_window_t dialog = show(x, "Grinder", "_NET_WM_WINDOW_TYPE_DIALOG", behind);
    ASSERT_TRUE(eventually([&] { return x.cardinals(x.root(), "_NET_CLIENT_LIST").contains(dialog); }));
    makeActive(x, front);
    ASSERT_TRUE(eventually([&] { return frontmost() == "Mill"; }));
    makeActive(x, dialog);
    ASSERT_TRUE(eventually([&] { return frontmost() != "Mill"; }));
    EXPECT_EQ(frontmost(), "Grinder");
}
