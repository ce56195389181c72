#include "app/ToolCatalog.h"

#include "support/FakeServices.h"
#include "support/Stage.h"

struct Catalog : testing::Test, FakeServices {
    ToolCatalog catalog{services};
};

// Any warning from QML, and any symbol without an icon, fails the test.
TEST_F(Catalog, EveryPageDrawsAndLeavesNothingTickingBehind) {
    Stage stage(clock, workspace);
    for (const IslandTool* tool : catalog.registry().tools()) {
        SCOPED_TRACE(tool->id().toStdString());
        const qsizetype pending = clock.pendingCount();
        stage.showPage(*tool);
        stage.picture(tool->id());
        EXPECT_FALSE(stage.names().isEmpty());
        stage.clear();
        EXPECT_LE(clock.pendingCount(), pending);
    }
}
