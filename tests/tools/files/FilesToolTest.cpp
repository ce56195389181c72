/*
 * Checks the tool that takes a file, offers recipes for it and runs them as jobs, both directly
 * and through its page. The fixture has a fake open panel whose answer the test sends itself,
 * while jobs run the real converters in a scratch folder and are waited for. That folder's listing
 * shows whether a job left a whole file, or nothing at all.
 */
#include "tools/files/FilesTool.h"

#include "support/FakeServices.h"
#include "support/Machine.h"
#include "support/Stage.h"

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

struct FilesPage : testing::Test, FakeServices {
    // Looks only at the jobs still listed, and is true at once if there are none.
    bool allJobsEnd() const {
        return eventually([this] { return std::ranges::none_of(tool.jobs(), &FilesTool::Job::isRunning); });
    }
    QString listing() const { return shellOutput("ls -A", folder.path()); }

    Scratch folder;
    FilesTool tool{clock, openPanel, workspace};
};

TEST_F(FilesPage, OffersRecipesByExtension) {
    // The extension decides, in any case of letters. A playlist gets no recipes, and "jpg" alone
    // is a name without an extension.
    const std::tuple<QString, QString, int> cases[] = {
        {"a.JPG", "photo", 6}, {"a.heic", "photo", 6}, {"a.mov", "video", 6}, {"a.mp3", "video", 6},
        {"a.pdf", "PDF", 2},   {"a.txt", "file", 0},   {"a.m3u", "file", 0},  {"jpg", "file", 0}};
    for (const auto& [name, word, count] : cases) {
        // Of two files the last one is taken, as the size and the kind show.
        EXPECT_TRUE(tool.accept({QUrl("file:///other.pdf"), QUrl::fromLocalFile(folder.write(name, "abc"))}));
        EXPECT_EQ(tool.fileDetails(), "3 bytes · " + word) << qPrintable(name);
        EXPECT_EQ(tool.recipes().size(), count);
    }
    EXPECT_FALSE(tool.accept({QUrl("https://example.org/a.png")}));
}

TEST_F(FilesPage, StaysOpenWhileChoosingAndKeepsItsFileOnCancel) {
    tool.choose();
    // A second request while the panel is open must not open another.
    tool.choose();
    EXPECT_TRUE(tool.keepsIslandOpen());
    ASSERT_EQ(openPanel.offers.size(), 1);
    EXPECT_THAT(openPanel.offers[0], IsSupersetOf({"image/png", "video/mp4", "application/pdf"}));
    // Sound files are accepted when dropped but aren't among the types the panel offers.
    EXPECT_THAT(openPanel.offers[0], Not(Contains("audio/mpeg")));
    emit openPanel.finished("/a.pdf");

    tool.choose();
    // An empty path means the panel was cancelled; the earlier file stays.
    emit openPanel.finished({});
    EXPECT_EQ(tool.file(), "/a.pdf");
    EXPECT_FALSE(tool.keepsIslandOpen());
}

TEST_F(FilesPage, EveryClickMakesAWholeFileAndThreeJobsAreListed) {
    Stage stage(clock, workspace);
    stage.showPage(tool);
    shellOutput("convert -size 64x64 plasma: photo.png", folder.path());
    tool.use(folder.path("photo.png"));
    for (int i = 0; i < 4; ++i)
        stage.click("JPEG");
    EXPECT_EQ(tool.jobs().size(), 3);
    // The fourth job is no longer among those listed, so the folder is watched instead, until four
    // results are there and no working file is left.
    ASSERT_TRUE(eventually([&] { return listing().count("JPEG") == 4 && !listing().contains(".tavrin"); }));
    // All four come from the same picture, so together they must be four times as long as the
    // first; a file cut short would lower the sum.
    EXPECT_EQ(shellOutput("cat *.jpeg | wc -c", folder.path()).toInt(),
              4 * folder.read("photo (JPEG).jpeg").size());

    ASSERT_TRUE(allJobsEnd());
    stage.click("Show in Folder");
    EXPECT_EQ(workspace.revealed, QStringList{*tool.jobs().first().output});

    tool.use(folder.write("broken.pdf", "nothing"));
    stage.click("First page");
    // Removing the file must not end the job that was started from it: its failure is still
    // reported.
    stage.click("Remove file");
    ASSERT_TRUE(allJobsEnd());
    EXPECT_THAT(stage.names(), IsSupersetOf({"Drop a photo, video or PDF", "broken · First page",
                                             "Couldn't make this one"}));
    // With all jobs over, no timer may go on running.
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(FilesPage, ComparesTheNewSizeWithTheOld) {
    const QString output = folder.write("new", QByteArray(1500, 'x'));
    // 1500 of 6000 bytes is a quarter, hence −75%. An original size of 0 gives no badge, as there
    // is nothing to divide by.
    for (const auto& [original, badge] : {std::pair{6000, "−75%"}, {1000, "+50%"}, {1500, "+0%"}, {0, ""}})
        EXPECT_EQ((FilesTool::Job{.output = output, .originalSize = original}.row()["badge"].toString()),
                  badge);
    EXPECT_EQ((FilesTool::Job{.output = output, .originalSize = 6000}.row()["status"].toString()),
              "2 KB · was 6 KB");
}

TEST_F(FilesPage, ProgressArrivesWhileItRunsAndQuittingLeavesNothingBehind) {
    shellOutput("ffmpeg -v error -f lavfi -i sine=d=2 long.wav", folder.path());
    const Scratch programs;
    // Takes the place of ffmpeg: it leaves a partial result, reports one second done and then
    // hangs. With exec the sleep takes over the shell's process, so ending that process ends
    // everything.
    const QString stuck = programs.write(
        "ffmpeg", "#!/bin/sh\ntouch out/result.m4a\necho out_time_us=1000000\nexec sleep 600\n");
    QFile::setPermissions(stuck, QFile::ReadOwner | QFile::ExeOwner);
    const Variable path("PATH", programs.path().toUtf8() + ':' + qgetenv("PATH"));
    {
        FilesTool quitting(clock, openPanel, workspace);
        quitting.use(folder.path("long.wav"));
        quitting.run({"audio", "Audio only"});
        // A new job starts at 0.05, before anything is reported. One of two seconds then makes
        // 0.5, read as the clock moves on.
        EXPECT_EQ(quitting.jobs().first().progress, 0.05);
        EXPECT_TRUE(eventually([&] {
            clock.advance(300ms);
            return quitting.jobs().first().progress == 0.5;
        }));
    }
    // Leaving the block destroyed the tool in the middle of its job, so the partial result has to
    // be gone too.
    EXPECT_EQ(listing(), "long.wav");
}
