/*
 * Measures how far file conversions, crowded folders and a huge clipboard copy hold up the
 * program. Conversions run the real converter programs and are compared with the same command
 * lines run from a shell, which are learnt by recording them. Each test also keeps a StallWatch
 * beside the work, since a fast result that blocks the event loop would still miss its budget.
 */
#include "Report.h"
#include "linux/X11PasteboardReader.h"
#include "support/FakeServices.h"
#include "support/Machine.h"
#include "support/Stage.h"
#include "tools/downloads/DownloadsTool.h"
#include "tools/files/FilesTool.h"
#include "tools/screenshots/ScreenshotsTool.h"

#include <QStandardPaths>

namespace {

constexpr double stallBudgetMs = 50;

// Linux gives ru_maxrss in kilobytes. It is a high-water mark that never falls, so a later reading
// less an earlier one is the growth of the peak.
double peakMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

} // namespace

struct FileTools : testing::Test, FakeServices {
    void sh(const QString& script) const { shellOutput(script, workspace.home.path()); }

    /// The converters' command lines, as a script for a folder with "in" and "out/", heard by standing in for
    /// them.
    QString commandsOf(const std::function<void()>& convert) const {
        const Scratch spies;
        for (const char* name : {"vips", "vipsheader", "ffmpeg", "ffprobe", "qpdf", "gs", "pdftoppm"}) {
            // The Q operator quotes each argument, so the log can be run again as a script even
            // where a file name has spaces. The real program's full path goes in before PATH
            // changes, since a bare name would make the spy start itself.
            const QString script = QString("#!/bin/bash\necho %1 \"${@@Q}\" >> %2\nexec %1 \"$@\"\n")
                                       .arg(QStandardPaths::findExecutable(name), spies.path("log"));
            QFile::setPermissions(spies.write(name, script.toUtf8()), QFile::ReadOwner | QFile::ExeOwner);
        }
        const Variable path("PATH", spies.path().toUtf8() + ':' + qgetenv("PATH"));
        // This has to return only once the converters have ended, as the log is read straight
        // afterwards.
        convert();
        return spies.read("log");
    }
};

TEST_F(FileTools, Conversions) {
    // The photo comes out at 4000 by 3000, which is the 12 megapixels of the memory row.
    sh("convert -size 1000x750 plasma: -resize 400% photo.jpg; ffmpeg -v error -f lavfi -i "
       "testsrc2=s=1920x1080:d=3 "
       "-f lavfi -i sine=d=3 -preset ultrafast clip.mp4");
    FilesTool tool(clock, openPanel, workspace);
    const auto convert = [&](const QString& id) {
        tool.run({id, id});
        EXPECT_TRUE(eventually([&] { return tool.jobs().first().output.has_value(); }, 300s));
    };
    tool.use(workspace.home.path("photo.jpg"));
    // Makes the "photo (PDF).pdf" that the "pdfsmall" case below takes as its input.
    convert("pdf");

    // Read after the first conversion, so whatever that one added to the peak is not counted as
    // growth.
    const double memoryBefore = peakMegabytes();
    double stall = 0;
    for (const auto& [id, name] : {std::pair{"jpeg", "photo.jpg"},
                                   {"half", "photo.jpg"},
                                   {"pdfsmall", "photo (PDF).pdf"},
                                   {"720p", "clip.mp4"},
                                   {"gif", "clip.mp4"}}) {
        tool.use(workspace.home.path(name));
        const QString script = commandsOf([&] { convert(id); });
        // Each run starts with an empty "out" and with "in" linked to the source, the names that
        // the recorded commands use.
        const double byHand = Report::milliseconds(
            3, [&] { sh(QString("rm -rf out; mkdir out; ln -sf '%1' in\n").arg(name) + script); });
        const Report::StallWatch watch;
        const double ours = Report::milliseconds(3, [&] { convert(id); });
        stall = std::max(stall, watch.longestMilliseconds());
        // A conversion that takes 500 ms by hand may take 1.2 × 500 + 100 = 700 ms here.
        Report::atMost(qPrintable(QString("Conversion \"%1\" (by hand: %2 ms)").arg(id).arg(qRound(byHand))),
                       ours, std::round(1.2 * byHand + 100), "ms");
    }
    Report::atMost("Longest stall during conversions", stall, stallBudgetMs, "ms");
    Report::atMost("Growth of peak memory while converting 12 megapixels", peakMegabytes() - memoryBefore, 12,
                   "MB");
}

TEST_F(FileTools, CrowdedFolders) {
    // Downloads is a link to Desktop, so both tools meet the same folder. The 20,000 touched files
    // are empty and can give no picture, while the eight copies are real images of 3840 by 2160,
    // hence the wait for eight thumbnails.
    sh("mkdir Desktop && ln -s Desktop Downloads && cd Desktop && seq -f 'Screenshot %g.png' 20000 | tr "
       "'\\n' '\\0' | "
       "xargs -0 touch && convert -size 960x540 plasma: -scale 400% big.png && "
       "for i in 1 2 3 4 5 6 7 8; do cp big.png Screenshot-$i.png; done");
    ScreenshotsTool screenshots(clock, workspace);
    DownloadsTool downloads(clock, workspace);
    Stage stage(clock, workspace);
    stage.showPage(screenshots);
    stage.picture();

    const Report::StallWatch watch;
    downloads.scan();
    EXPECT_TRUE(eventually([&] {
        const auto hasThumbnail = [&](const QString& path) { return !screenshots.thumbnail(path).isNull(); };
        return std::ranges::count_if(screenshots.shots(), hasThumbnail) == 8 && !downloads.items().isEmpty();
    }));
    Report::atMost("Longest stall scanning 20,000 entries and making thumbnails", watch.longestMilliseconds(),
                   stallBudgetMs, "ms");
}

TEST_F(FileTools, HugeCopy) {
    X11PasteboardReader reader;
    // A request for the types thus leads on to one for the text, which makes the owner send its
    // 100 MB.
    QObject::connect(&reader, &PasteboardReader::typesRead, &reader, &PasteboardReader::requestText);
    QProcess owner;
    // With -quiet xclip stays in the foreground, and with -loops 1 it does not outlive the paste,
    // so the end of this process shows that the copy was delivered.
    owner.start(
        "sh",
        {"-c", "head -c 100000000 /dev/zero | tr '\\0' x | xclip -quiet -loops 1 -selection clipboard"});
    ASSERT_TRUE(eventually([&] { return reader.changeCount() > 0; }));

    const Report::StallWatch watch;
    reader.requestTypes();
    EXPECT_TRUE(eventually([&] { return owner.state() == QProcess::NotRunning; }));
    Report::atMost("Longest stall over a copy of 100 MB", watch.longestMilliseconds(), stallBudgetMs, "ms");
}
