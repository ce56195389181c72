/*
 * Builds the whole catalog on fake services and checks the order of its tools and the tabs shown
 * at first. It then draws each tool's page in turn on a stage that shares the fake clock, so that
 * timers left behind by a page can be counted.
 */
#include "app/ToolCatalog.h"

#include "support/FakeServices.h"
#include "support/Stage.h"

struct Catalog : testing::Test, FakeServices {
    // The services come from a base class, so they are built before the catalog and outlive it.
    ToolCatalog catalog{services};
};

TEST_F(Catalog, ListsItsToolsInOrderAndStartsWithTenTabs) {
    const auto ids = [](const QList<IslandTool*>& tools) {
        QStringList ids;
        for (const IslandTool* tool : tools)
            ids << tool->id();
        return ids.join(u' ');
    };
    EXPECT_EQ(
        ids(catalog.registry().tools()),
        "home nowplaying audiooutput shelf converter screenshots downloads airdrop zip notes clipboard "
        "todos top3 message teleprompter timers screentime breaks sounds clocks countdown planner stats "
        "keepawake darkmode weather commands ports devutils aiusage colourpicker contrast ruler fonts "
        "classes deadlines dictionary calculator units");
    EXPECT_EQ(ids(catalog.registry().visibleTabs()),
              "home nowplaying shelf notes clipboard timers screentime stats weather aiusage");
}

// Any warning from QML, and any symbol without an icon, fails the test.
TEST_F(Catalog, EveryPageDrawsAndLeavesNothingTickingBehind) {
    Stage stage(clock, workspace);
    for (const IslandTool* tool : catalog.registry().tools()) {
        SCOPED_TRACE(tool->id().toStdString());
        // Counted anew for each page, because tools may have timers of their own; only an increase
        // is the page's doing.
        const qsizetype pending = clock.pendingCount();
        stage.showPage(*tool);
        stage.picture(tool->id());
        EXPECT_FALSE(stage.names().isEmpty());
        stage.clear();
        EXPECT_LE(clock.pendingCount(), pending);
    }
}
