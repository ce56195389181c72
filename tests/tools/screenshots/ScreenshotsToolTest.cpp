/*
 * Fills a temporary home with files and waits for the tool to list them, then checks the thumbnail
 * and the opening of one. The list is not up to date at once, so the waits advance the clock by
 * three seconds per try.
 */
#include "tools/screenshots/ScreenshotsTool.h"

#include "support/FakeServices.h"
#include "support/Machine.h"
#include "support/Stage.h"

struct Screenshots : testing::Test, FakeServices {
    QString add(const QString& name, int secondsAgo = 0) {
        const QString path = workspace.home.write(name, "unreadable");
        setModified(path, clock.now().addSecs(-secondsAgo));
        return path;
    }

    bool comesToShow(const QStringList& paths) {
        return eventually([&] {
            clock.advance(3s);
            return tool.shots() == paths;
        });
    }

    ScreenshotsTool tool{clock, workspace};
};

TEST_F(Screenshots, ListsTheEightNewestOfTheFolderThatTheDesktopUses) {
    tool.start();
    QStringList shots{add("Desktop/Screen Shot 1.JPG")};
    for (int i = 1; i < 12; ++i)
        shots << add(QString("Desktop/Screenshot %1.png").arg(i), i);
    // These are dated five seconds ahead, so one wrongly accepted would head the list.
    for (const char* other :
         {"Desktop/screenshot.png", "Desktop/.Screenshot.png", "Desktop/Screenshot.mov", "Pictures/cat.png"})
        add(other, -5);
    EXPECT_TRUE(comesToShow(shots.first(8)));
    // A screenshot in this folder makes the tool switch to it, and those on the desktop are no
    // longer listed.
    EXPECT_TRUE(comesToShow({add("Pictures/Screenshot a.png")}));
    EXPECT_TRUE(comesToShow({add("Pictures/Screenshots/Screenshot b.png")}));
}

TEST_F(Screenshots, PageShowsAThumbnailOnceTheFileIsWholeAndOpensIt) {
    const QString path = add("Desktop/Screenshot [1].png");
    Stage stage(clock, workspace);
    stage.showPage(tool);
    ASSERT_TRUE(comesToShow({path}));

    // Until now the file held no picture, so the tool must try again once it is replaced; 1040 by
    // 520 shrinks to a quarter on both sides.
    QImage picture(1040, 520, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(path);
    EXPECT_TRUE(eventually([&] {
        clock.advance(3s);
        return tool.thumbnail(path).size() == QSize(260, 130);
    }));
    EXPECT_EQ(stage.picture().pixelColor(stage.find("Screenshot [1].png")->mapToScene({30, 30}).toPoint()),
              Qt::red);
    stage.click("Screenshot [1].png");
    EXPECT_EQ(workspace.opened, QList{QUrl::fromLocalFile(path)});
}
