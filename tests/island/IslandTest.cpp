/*
 * Drives a whole IslandController through its window with mouse, key and drag events, and checks
 * what shows, which area takes input and whether it is open. Delays such as the 350 ms before
 * closing run on the test's clock and pass only with clock.advance(). Animations are waited for
 * with settle() or eventually() instead. The panel's signals stand for what happens on the desktop
 * outside the window.
 */
#include "island/IslandController.h"
#include "kit/KitEngine.h"
#include "support/ToolBox.h"
#include "support/Viewer.h"

#include <QCursor>
#include <QMimeData>
#include <QTest>

using testing::IsSupersetOf;

struct Island : testing::Test, ToolBox {
    // In the window's coordinates: the middle of its 680 points, within the closed island.
    static constexpr QPoint notch{340, 10};

    void moveTo(QPoint point) { QTest::mouseMove(&island.window(), point); }
    // Sent by hand, since moveTo() only moves the pointer within the window.
    void leave() {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(&island.window(), &event);
    }
    void clickElsewhere() {
        // The cursor is put outside the window's area first, so that its position agrees with the
        // click.
        QCursor::setPos(5, 700);
        emit panels.latest->desktopClicked();
    }
    // Waits until the drawn frame has reached the one aimed for. A failure here ends only this
    // helper, and the calling test runs on.
    void settle() {
        ASSERT_TRUE(eventually(
            [&] { return island.model().animatedFrame()->rect() == island.model().frame().rect(); }));
    }
    // Leaving first matters after Escape, when the island ignores a pointer that never left. The
    // stop one pixel aside makes the second move a real change of position.
    void open() {
        leave();
        moveTo(notch + QPoint(1, 0));
        moveTo(notch);
        settle();
    }
    bool isOpen() { return island.model().isExpanded(); }
    bool comesToShow(const QString& name) {
        return eventually([&] { return viewer.shows(name); });
    }

    // Filled by the drop callback below, which reports success when at least one URL came. It is
    // declared before the island that writes to it.
    QList<QUrl> dropped;
    // The order of these members matters: the engine, the island and the viewer are built from
    // what stands above them, and are destroyed before it.
    ToolRegistry registry = makeRegistry();
    KitEngine engine{clock, workspace, pasteReader, selectionReader};
    IslandController island{
        {.frame = {0, 0, 1280, 800}},
        registry,
        services,
        {"notes", "shelf", [this](const QList<QUrl>& urls) { return !(dropped = urls).isEmpty(); }},
        engine};
    Viewer viewer{island.window()};
};

TEST_F(Island, OpensOnHoverAndClosesSoonAfterThePointerHasLeft) {
    // Centred on the screen: (1280 - 680) / 2 = 300.
    EXPECT_EQ(island.window().geometry(), QRect(300, 0, 680, 530));
    // Closed, the island is 206 wide, and its input area reaches 12 further on each side, which
    // makes 230.
    EXPECT_EQ(panels.latest->inputArea, QRect(225, -4, 230, 32));
    open();
    EXPECT_EQ(haptics.played, QList{Haptics::Pattern::alignment});
    EXPECT_EQ(panels.latest->inputArea, QRect(40, -4, 600, 324));

    leave();
    // One millisecond short of the delay. Coming back must cancel the close, not just put it off,
    // so a whole second more passes.
    clock.advance(349ms);
    moveTo({100, 200});
    clock.advance(1s);
    EXPECT_TRUE(isOpen());

    // Set before the close, to show that closing also returns from the grid.
    registry.setShowingAllTools(true);
    leave();
    clock.advance(350ms);
    EXPECT_FALSE(isOpen() || registry.showingAllTools() || panels.latest->watchesDesktop);
}

// Its first open frame would show the content wholly transparent, so the content is built after it; opened
// again while it fades out, it keeps the content that it has.
TEST_F(Island, ItsContentComesAfterItsFirstOpenFrameAndStaysWhileItReopens) {
    // Not open(), which settles: the next checks need the moment right after opening.
    moveTo(notch + QPoint(1, 0));
    moveTo(notch);
    ASSERT_TRUE(isOpen());
    EXPECT_FALSE(viewer.shows("home page"));
    ASSERT_TRUE(comesToShow("home page"));
    settle();

    // Kept to compare addresses, since a page built anew would show the same name.
    const QQuickItem* page = viewer.find("home page");
    viewer.press(Qt::Key_Escape);
    leave();
    moveTo(notch + QPoint(1, 0));
    moveTo(notch);
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(viewer.find("home page"), page);
}

// What it prepares soon after launch names only what there is, and leaves it to open as before.
TEST_F(Island, PreparesItsFirstOpeningSoonAfterLaunch) {
    clock.advance(1s);
    open();
    EXPECT_TRUE(comesToShow("home page"));
}

// An opening within the first second comes before the warm-up, which is then put off until the island has
// closed, and not lost for the openings after it.
TEST_F(Island, AnOpeningSoonAfterLaunchLeavesItsWarmUpToTheClose) {
    open();
    viewer.press(Qt::Key_Escape);
    ASSERT_FALSE(isOpen());
    // The clock runs on only after the close, so the count shows that the close brought the
    // warm-up back.
    clock.advance(3s);
    EXPECT_EQ(home.prepared, 1);

    open();
    viewer.press(Qt::Key_Escape);
    clock.advance(3s);
    EXPECT_EQ(home.prepared, 1) << "once";
}

TEST_F(Island, LetsItsMovingViewsDrawOnTheirOwnOnlyWhileClosedAndStill) {
    const FrameTicker& frames = engine.frames();
    const auto offered = [&] {
        // Both are needed for a view to draw on its own: an area that holds the whole drawn frame,
        // and a backdrop.
        return frames.stillArea().contains(island.model().animatedFrame()->rect()) && frames.backdrop();
    };
    ASSERT_TRUE(eventually(offered));
    leave();
    moveTo(notch + QPoint(1, 0));
    moveTo(notch);
    // Checked without waiting, as the offer must be withdrawn as soon as the opening begins.
    EXPECT_TRUE(frames.stillArea().isEmpty()) << "opening";
    settle();
    EXPECT_TRUE(frames.stillArea().isEmpty()) << "open";

    leave();
    clock.advance(350ms);
    ASSERT_FALSE(isOpen());
    EXPECT_TRUE(frames.stillArea().isEmpty()) << "closing";
    EXPECT_TRUE(eventually(offered));
}

TEST_F(Island, AfterEscapeThePointerMustLeaveBeforeItOpensAgain) {
    open();
    viewer.press(Qt::Key_Escape);
    EXPECT_EQ(panels.latest->keyboardReleases, 1);
    // Still over the closed island and with no leave in between, so this is not a new hover.
    moveTo(notch + QPoint(5, 0));
    EXPECT_FALSE(isOpen());
    open();
    EXPECT_TRUE(isOpen());
}

TEST_F(Island, AToolHoldsItOpenExceptUnderTheGrid) {
    home.keepsOpen = true;
    open();
    leave();
    clickElsewhere();
    clock.advance(1s);
    EXPECT_TRUE(isOpen());
    // The same click closes it now, though the tool still asks to be kept open.
    registry.setShowingAllTools(true);
    clickElsewhere();
    EXPECT_FALSE(isOpen());
}

TEST_F(Island, EditingOrAMenuHoldsItOpen) {
    // Both pages are set before the signal; the shelf's is not seen until its tab is clicked.
    home.page = {"Kit/GlassField", {{"placeholder", "Field"}}};
    shelf.page = {"Kit/MenuButton", {{"title", "Menu"}, {"items", QVariantList{"Choice"}}}};
    emit home.changed();
    open();
    viewer.click("Field");
    viewer.type("x");
    leave();
    clock.advance(1s);
    ASSERT_TRUE(isOpen());

    viewer.click("SHELF");
    ASSERT_TRUE(comesToShow("Menu"));
    viewer.click("Menu");
    // While a menu is open the whole window takes input, so clicks beside the island reach it too.
    EXPECT_EQ(panels.latest->inputArea, QRect(0, 0, 680, 530));
    leave();
    clock.advance(1s);
    // With the menu open, neither the pause nor Escape closes the island.
    viewer.press(Qt::Key_Escape);
    ASSERT_TRUE(isOpen());

    // The pointer moving over the desktop ends the menu's hold, and the usual delay then runs.
    emit panels.latest->desktopPointerMoved();
    clock.advance(350ms);
    EXPECT_FALSE(isOpen());
}

TEST_F(Island, ShrinkingUnderARestingPointerWaitsForItsNextMove) {
    open();
    registry.setShowingAllTools(true);
    // At a height of 400 the pointer is over the grid but below the home page, whose input area
    // ends at 320.
    moveTo({100, 400});
    registry.setShowingAllTools(false);
    EXPECT_TRUE(panels.latest->inputArea.contains(100, 400));
    clock.advance(1s);
    // One pixel is enough: the input area shrinks, the pointer is found outside, and the close
    // delay begins.
    moveTo({101, 400});
    EXPECT_FALSE(panels.latest->inputArea.contains(100, 400));
    clock.advance(350ms);
    EXPECT_FALSE(isOpen());
}

TEST_F(Island, ClosedItShowsAMessageElseANoteElseTheWings) {
    // Gives the weather a wing to show once nothing is pinned.
    weather.priority = 1;
    pins.pinNote(QUuid::createUuid(), "Milk\nEggs");
    pins.show({.text = "Back in 5", .colour = Qt::red});
    EXPECT_TRUE(comesToShow("Back in 5"));
    // The message has run out after 8 seconds, and the note pinned before it shows again, with its
    // lines joined by a dot.
    clock.advance(8s);
    EXPECT_TRUE(comesToShow("Milk · Eggs"));
    settle();

    // Over the lower part of the closed note, where hovering brings up its buttons and does not
    // open the island.
    moveTo({340, 70});
    EXPECT_FALSE(isOpen());
    ASSERT_TRUE(comesToShow("Copy"));
    viewer.click("Copy");
    EXPECT_EQ(pasteboard.text, "Milk · Eggs");
    viewer.click("Open note");
    EXPECT_TRUE(comesToShow("notes page"));

    viewer.press(Qt::Key_Escape);
    settle();
    // One pixel from the earlier place, so that the pointer really moves.
    moveTo({341, 70});
    ASSERT_TRUE(comesToShow("Unpin"));
    viewer.click("Unpin");
    EXPECT_TRUE(comesToShow("weather wing"));
}

TEST_F(Island, ADropGoesToItsToolAsACopy) {
    QMimeData data;
    data.setUrls({QUrl("file:///a")});
    // Offers both actions with Shift held, yet the source must be told that its files were copied,
    // or it might remove them.
    QDragEnterEvent enter(notch, Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, Qt::ShiftModifier);
    QDropEvent drop(notch, Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(&island.window(), &enter);
    QCoreApplication::sendEvent(&island.window(), &drop);
    EXPECT_EQ(dropped, data.urls());
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    EXPECT_TRUE(comesToShow("shelf page"));
}

TEST_F(Island, TheGridSearchesStarsAndOpensWithAWayBack) {
    open();
    viewer.click("Show all tools, 2 more");
    settle();
    viewer.click("Search 5 tools");
    // The blanks around the word do not count for the match.
    viewer.type(" FIL ");
    EXPECT_THAT(viewer.names(), IsSupersetOf({"FILES", "Open SHELF", "Open NOTES", "2 of 4 starred"}));
    EXPECT_FALSE(viewer.shows("Open WEATHER"));
    viewer.click("Star NOTES");
    // One more star, so one tool fewer is left behind the button.
    EXPECT_THAT(viewer.names(), IsSupersetOf({"3 of 4 starred", "Show all tools, 1 more", "Unstar NOTES"}));

    viewer.click("Open NOTES");
    settle();
    EXPECT_TRUE(viewer.shows("notes page"));
    viewer.click("Back to All tools");
    settle();
    viewer.click("Search 5 tools");
    // Typed after the text that the search kept while the notes were open, which is why the
    // message shows all of it, blanks included.
    viewer.type("?");
    EXPECT_TRUE(viewer.shows("No tools match “ FIL ?”."));
}

TEST_F(Island, WithoutACompositorTheWindowIsCutToWhatIsDrawn) {
    EXPECT_EQ(panels.latest->drawnArea.boundingRect().height(), 24);
    celebrations.fire();
    // In the middle of the burst, which reaches far below the closed island's 24 points.
    clock.advance(800ms);
    EXPECT_GT(panels.latest->drawnArea.boundingRect().height(), 200);
    clock.advance(3s);
    EXPECT_EQ(panels.latest->drawnArea.boundingRect().height(), 24);
    EXPECT_EQ(clock.pendingCount(), 1) << "only the ambient rotation ticks while the island is plain";
}

// While it grows, the content is drawn as one picture, scaled from the top: at a scale of 2 the software
// renderer had left that picture empty, or drawn it upside down.
TEST_F(Island, ItsContentShowsAsItGrows) {
    // Counts the light pixels between two heights, given in points, and from 80 to 600 across,
    // which keeps to the island's inside.
    const auto light = [](const QImage& image, int top, int bottom) {
        const double ratio = image.width() / 680.0;
        int count = 0;
        for (int y = int(top * ratio); y < int(bottom * ratio); ++y)
            for (int x = int(80 * ratio); x < int(600 * ratio); ++x)
                count += qGray(image.pixel(x, y)) > 45;
        return count;
    };
    // The content while it grows: more than half shown, and not yet at its full size.
    const std::function<bool(QQuickItem*)> grows = [&](QQuickItem* item) {
        if (item->isVisible() && item->scale() < 1 && item->opacity() > 0.5)
            return true;
        const QList<QQuickItem*> children = item->childItems();
        return std::any_of(children.begin(), children.end(), grows);
    };
    moveTo(notch + QPoint(1, 0));
    moveTo(notch);
    ASSERT_TRUE(eventually([&] { return grows(island.window().contentItem()); }, 5s));
    const QImage growing = viewer.picture();
    settle();
    // The frame may arrive before the content has its full size, so this is waited for as well.
    ASSERT_TRUE(eventually([&] { return !grows(island.window().contentItem()); }, 5s));
    const QImage open = viewer.picture();
    // The tab row's labels, near the top, and the page's lower part.
    const int tabs = light(open, 40, 80), below = light(open, 250, 300);
    // Keeps the next limit meaningful: with hardly any light pixels, tabs / 25 could be 0 and the
    // check would say little.
    ASSERT_GT(tabs, 500);
    EXPECT_GT(light(growing, 40, 80), tabs / 25) << "the tab row shows as the content grows";
    // Drawn upside down, the tab row's light would land here and pass the allowance of a tenth.
    EXPECT_LT(light(growing, 250, 300), below + tabs / 10) << "and not where the page's foot would be";
}
