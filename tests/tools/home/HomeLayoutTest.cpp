/*
 * The home page's layout is followed from its stored form through packing, editing and dragging.
 * HomeTool holds the layout and a draft of it, HomeGrid turns a layout into frames, and HomePage
 * makes the cells. Edits stay in the draft until the page goes away. Then they are stored, which
 * the tests check by loading the layout into a new HomeTool.
 */
#include "support/FakeServices.h"
#include "support/Stage.h"
#include "tools/home/HomeGrid.h"
#include "tools/home/HomePage.h"
#include "tools/home/HomeTool.h"

#include <QTest>

using enum HomeWidget;
using enum WidgetSize;
using Layout = QList<Placement>;

struct HomeLayout : testing::Test, FakeServices {
    static constexpr auto key = "tavrin.home.layout.v1";

    Layout stored() { return HomeTool({}, preferences).layout(); }
    static QList<HomeWidget> kinds(const Layout& layout) {
        QList<HomeWidget> kinds;
        for (const Placement& placement : layout)
            kinds << placement.widget;
        return kinds;
    }
};

TEST_F(HomeLayout, LoadsWhatIsUsableAndElseTheDefault) {
    // A repeated widget is dropped and its first size kept, and an empty list is a valid choice.
    // An unknown widget or a missing size gives up the whole list for the default.
    const std::pair<QByteArray, Layout> cases[] = {
        {R"([{"widget":"todos","size":"L"},{"widget":"todos","size":"S"}])", {{todos, large}}},
        {"[]", {}},
        {R"([{"widget":"todos","size":"L"},{"widget":"radio","size":"S"}])", HomeTool::defaultLayout()},
        {R"([{"widget":"todos"}])", HomeTool::defaultLayout()}};
    for (const auto& [bytes, layout] : cases) {
        preferences.setData(key, bytes);
        EXPECT_EQ(stored(), layout) << bytes.toStdString();
        // Loading must not write back, or a list that could not be read would be lost to the
        // default.
        EXPECT_EQ(preferences.data(key), bytes);
    }
}

TEST_F(HomeLayout, SmallWidgetsFillTheHolesThatWideOnesLeave) {
    const auto packing =
        HomeGrid::pack({{shelf, small}, {todos, large}, {clocks, small}, {battery, small}}, 556);
    const QRectF frames[] = {{0, 0, 274, 84}, {0, 92, 556, 176}, {282, 0, 274, 84}, {0, 276, 274, 84}};
    EXPECT_TRUE(std::ranges::equal(packing.cells, frames, {}, &HomeGrid::Slot::frame));
    EXPECT_EQ(packing.height, 360);
    EXPECT_EQ(HomeGrid::pack({}, 556).height, 0);
}

TEST_F(HomeLayout, EditsAreStoredWhenThePageGoesAway) {
    preferences.setData(key, "[]");
    HomeTool home({}, preferences);
    Stage stage(clock, workspace);
    stage.showPage(home);
    EXPECT_TRUE(stage.shows("No widgets yet. Click Edit widgets to add some."));

    stage.click("Edit widgets");
    // The second clocks is ignored. Moving Clocks up does nothing, as it is first already. With
    // Shelf removed and weather moved up one place, the draft is weather, clocks.
    for (const HomeWidget widget : {clocks, shelf, weather, clocks})
        home.add(widget);
    ASSERT_TRUE(eventually([&] { return stage.shows("Remove Shelf"); }));
    EXPECT_TRUE(stage.shows("Not available"));
    for (const char* button : {"Move Clocks up", "Remove Shelf", "Clocks size medium"})
        stage.click(button);
    home.move(weather, -1);
    // The draft has changed by now, but what is stored is still the empty list.
    EXPECT_TRUE(home.keepsIslandOpen() && stored().isEmpty());

    stage.clear();
    EXPECT_FALSE(home.keepsIslandOpen());
    EXPECT_EQ(stored(), (Layout{{weather, medium}, {clocks, medium}}));
}

// The cells below the fold are made once the page is out, and none of them is lost on the way.
TEST_F(HomeLayout, TheWidgetsBelowTheFoldWaitForThePageToShowAndAllCome) {
    HomeTool home({}, preferences);
    HomePage page;
    page.setTool(&home);
    const qsizetype all = page.cells().size();
    page.setViewHeight(100);
    const QVariantList above = page.cells();
    ASSERT_TRUE(!above.isEmpty() && above.size() < all);
    for (const QVariant& cell : above)
        EXPECT_LT(cell.toMap()["frame"].toRectF().top(), 100);
    // Even a view without height gets some cells, so the page is not blank before its size is
    // known.
    page.setViewHeight(0);
    EXPECT_FALSE(page.cells().isEmpty());
    page.setShown(true);
    EXPECT_EQ(page.cells().size(), all);

    Stage stage(clock, workspace);
    stage.showPage(home);
    for (const Placement& placement : home.shownLayout())
        EXPECT_TRUE(eventually([&] { return stage.shows(WidgetKind::of(placement.widget).title); }));
}

TEST_F(HomeLayout, ADragReordersOnEnteringAndAnyEndClearsIt) {
    HomeTool home({}, preferences);
    home.startEditing();
    Stage stage(clock, workspace);
    stage.showPage(home);
    QTest::mousePress(&stage.window, Qt::LeftButton, {}, {100, 120});
    // The first move starts the drag and the second enters the next cell. The last two stay inside
    // it, so the order checked below also shows that moving on within a cell does not swap the
    // widgets again.
    for (const QPoint point : {QPoint(100, 135), {100, 200}, {101, 201}, {102, 202}})
        QTest::mouseMove(&stage.window, point);
    EXPECT_EQ(home.draggingID(), nowPlaying);
    EXPECT_EQ(kinds(home.draft()).first(3), QList({upNext, nowPlaying, battery}));

    QTest::mouseMove(&stage.window, {3, 3});
    QTest::mouseRelease(&stage.window, Qt::LeftButton, {}, {3, 3});
    EXPECT_FALSE(home.draggingID());
}
