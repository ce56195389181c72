/*
 * Puts files of chosen ages and sizes in a scratch Downloads folder and checks which of them the
 * tool lists, in which order, and how its page keeps up with a growing one.
 */
#include "tools/downloads/DownloadsTool.h"

#include "support/FakeServices.h"
#include "support/Machine.h"
#include "support/Stage.h"

using testing::ElementsAre;

struct Downloads : testing::Test, FakeServices {
    // The age is set against the fake clock, so limits can be met to the minute.
    QString add(const QString& name, std::chrono::seconds age, int size = 0) {
        const QString path = workspace.home.write("Downloads/" + name, QByteArray(size, 'x'));
        setModified(path, clock.now().addSecs(-age.count()));
        return path;
    }

    QStringList scanned() {
        // Waits for the list to change, so a scan that finds the same items as before would fail
        // here.
        const auto before = tool.items();
        tool.scan();
        EXPECT_TRUE(eventually([&] { return tool.items() != before; }));
        QStringList names;
        for (const auto& item : tool.items())
            names << item.name;
        return names;
    }

    DownloadsTool tool{clock, workspace};
};

TEST_F(Downloads, RunningOnesComeFirstThenThoseOfTheLastDay) {
    // Unfinished downloads count at any age and lose their suffix, whatever its case. Others must
    // be younger than 24 hours: a file of exactly that age is out.
    add("new.pdf", 1min);
    add("nearly.pdf", 24h - 1min);
    add("stale.pdf", 24h);
    add(".hidden", 1min);
    add("movie.mp4.crdownload", 100h);
    add("REPORT.PART", 2h);
    EXPECT_THAT(scanned(), ElementsAre("REPORT", "movie.mp4", "new.pdf", "nearly.pdf"));

    add("a", 2min);
    add("b", 3min);
    add("c", 4min);
    // Six rows are the limit, so "nearly.pdf", the oldest, drops out.
    EXPECT_THAT(scanned(), ElementsAre("REPORT", "movie.mp4", "new.pdf", "a", "b", "c"));
}

TEST_F(Downloads, PageFollowsAGrowingDownload) {
    const QString path = add("movie.mp4.part", 0s, 2000);
    Stage stage(clock, workspace);
    stage.showPage(tool);
    EXPECT_TRUE(eventually([&] { return stage.shows("Downloading · 2 KB"); }));

    add("movie.mp4.part", 0s, 5000);
    clock.advance(2s);
    EXPECT_TRUE(eventually([&] { return stage.shows("Downloading · 5 KB"); }));
    stage.click("movie.mp4");
    EXPECT_THAT(workspace.revealed, ElementsAre(path));
}
