/*
 * Checks which dropped addresses the shelf takes, what it keeps across a restart, and how its page
 * acts on the selected file. The preferences hold the list of paths, and changes made through the
 * tool or its page are expected there at once.
 */
#include "tools/shelf/ShelfTool.h"

#include "support/FakeServices.h"
#include "support/Stage.h"

using testing::ElementsAre;
using testing::IsSupersetOf;

struct Shelf : testing::Test, FakeServices {
    ShelfTool shelf{preferences};
};

TEST_F(Shelf, TakesEachLocalFileOnceAndSelectsTheLast) {
    EXPECT_TRUE(
        shelf.accept({QUrl("file:///a%20b"), QUrl("https://example.org/c"), QUrl("file:///folder/")}));
    // The same file again: it is not added twice, but the call still succeeds and moves the
    // selection back to it.
    EXPECT_TRUE(shelf.accept({QUrl("file://localhost/a%20b")}));
    EXPECT_FALSE(shelf.accept({QUrl("https://example.org/c"), QUrl("file://elsewhere/d")}));

    EXPECT_THAT(shelf.files(), ElementsAre("/a b", "/folder"));
    EXPECT_EQ(shelf.selected(), "/a b");
    EXPECT_EQ(preferences.strings("tavrin.shelf"), shelf.files());
}

TEST_F(Shelf, RestoresOnlyFilesThatStillExistWithoutRewritingTheList) {
    const QStringList stored{"/gone", workspace.home.write("kept"), workspace.home.path()};
    preferences.setStrings("tavrin.shelf", stored);

    const ShelfTool restored(preferences);

    // Only the list in memory drops the missing file; restoring leaves the stored one as it was.
    EXPECT_EQ(restored.files(), stored.mid(1));
    EXPECT_EQ(restored.selected(), "");
    EXPECT_EQ(preferences.strings("tavrin.shelf"), stored);
}

TEST_F(Shelf, PageActsOnTheSelectedFile) {
    Stage stage(clock, workspace);
    stage.showPage(shelf);
    EXPECT_THAT(stage.names(), ElementsAre("Drop files on the notch to keep them handy", "Drop files here"));

    shelf.add({"/docs/<b>one.txt", "/docs/two.png"});
    stage.click("<b>one.txt");
    stage.click("Open");
    stage.click("Show in Folder");
    EXPECT_THAT(workspace.opened, ElementsAre(QUrl::fromLocalFile("/docs/<b>one.txt")));
    EXPECT_THAT(workspace.revealed, ElementsAre("/docs/<b>one.txt"));

    stage.click("Remove");
    EXPECT_THAT(stage.names(), IsSupersetOf({"1 file · drag it out to use it", "two.png", "Drop more"}));
    // Removing the selected file leaves nothing selected, so the button for it goes too.
    EXPECT_FALSE(stage.shows("Remove"));

    stage.click("Clear all");
    EXPECT_EQ(preferences.strings("tavrin.shelf"), QStringList());
}
