/*
 * Creates pictures, PDFs and clips with command-line programs in a scratch folder, runs
 * Converters::make on them and checks name, format, size, colour, metadata and streams of what
 * comes out. The helpers of the fixture all work in that one folder, so the names of results
 * depend on what a test has made before. The later tests turn to odd file names, damaged input, a
 * full disk and a folder without write permission, where a failure must leave the folder as it
 * was.
 */
#include "tools/files/Converters.h"

#include "support/Machine.h"

#include <QDir>
#include <QImage>

#include <sys/prctl.h>

using testing::HasSubstr;

// The real converters, on small files; each result is read back by another program.
struct Converting : testing::Test {
    QString sh(const QString& script) const { return shellOutput(script, folder.path()); }
    // Returns the name within the folder. A result that went to Downloads instead would come back
    // as a path leading out of the folder and match no expected name.
    QString make(const QString& id, const QString& name) {
        const auto made = Converters::make(id, folder.path(name),
                                           {downloads.path(), [this](double done) { progress << done; }});
        return made ? QDir(folder.path()).relativeFilePath(*made) : "failed";
    }

    /// 80 by 40 as stored, red on the left and blue on the right; upright it is 40 by 80 with red on top.
    void makePhoto(const QString& name = "photo.jpg") const {
        // The location is written twice, to EXIF and to XMP, so a recipe that cleans only one of
        // them is caught. The artist stands for all other metadata.
        sh("convert -size 80x40 xc:red -fill blue -draw 'rectangle 40,0 80,40' " + name +
           " && exiftool -q -overwrite_original -n -Orientation=6 -GPSLatitude=12 -xmp:GPSLatitude=12 "
           "-Artist=Ada " +
           name);
    }
    // The options come right before the file name, so they apply to the output. The last call
    // fills both remaining places at once, so a percent sign in the options can't be mistaken for
    // a place to fill.
    void makeVideo(const QString& name, const QString& size, double seconds,
                   const QString& options = {}) const {
        sh(QString("ffmpeg -v error -f lavfi -i testsrc=s=%1:r=20:d=%2 -f lavfi -i sine=d=%2 %3 %4")
               .arg(size)
               .arg(seconds)
               .arg(options, name));
    }
    // Gives one word per stream, such as "h264,1280,720 aac" for a clip with sound.
    QString streams(const QString& name) const {
        return sh("ffprobe -v error -show_entries stream=codec_name,width,height -of csv=p=0 '" + name + "'")
            .simplified();
    }
    // Reads formats that QImage may not know by way of PNG, and passes the bytes as Base64 because
    // the shell's output is handled as text.
    QColor pixel(const QString& name, int x, int y) const {
        return QImage::fromData(
                   QByteArray::fromBase64(sh("convert '" + name + "' png:- | base64").toLatin1()))
            .pixelColor(x, y);
    }

    Scratch folder;
    Scratch downloads;
    QList<double> progress;
};

// Adds up the differences of the three channels, which must stay below 16 in all: 5 off in each
// passes with 15, 6 off in each fails with 18. Transparency isn't compared.
MATCHER_P(IsNear, colour, "") {
    const QColor wanted(colour);
    *result_listener << arg.name().toStdString();
    return std::abs(arg.red() - wanted.red()) + std::abs(arg.green() - wanted.green()) +
               std::abs(arg.blue() - wanted.blue()) <
           16;
}

TEST_F(Converting, PhotosComeOutUprightAndWithoutMetadata) {
    makePhoto();
    // The order matters: the last entry repeats the first, whose result is still there, and so
    // gets a 2 in its name instead of replacing it.
    const std::array<QString, 3> cases[] = {
        {"jpeg", "photo (JPEG).jpeg", "JPEG 40x80"},     {"png", "photo (PNG).png", "PNG 40x80"},
        {"webp", "photo (WebP).webp", "WEBP 40x80"},     {"heic", "photo (HEIC).heic", "HEIC 40x80"},
        {"half", "photo (half size).jpg", "JPEG 20x40"}, {"jpeg", "photo (JPEG) 2.jpeg", "JPEG 40x80"}};
    for (const auto& [id, name, look] : cases) {
        ASSERT_EQ(make(id, "photo.jpg"), name);
        EXPECT_EQ(sh("identify -format '%m %wx%h' '" + name + "'"), look);
        // The point lies in the red upper half even of the 20 by 40 picture.
        EXPECT_THAT(pixel(name, 10, 5), IsNear("red")) << qPrintable(id);
        // The orientation tag has to go as well: the pixels are already turned, and a viewer would
        // turn them once more.
        EXPECT_EQ(sh("exiftool '-gps*' -Artist -Orientation '" + name + "'"), "") << qPrintable(id);
    }
}

TEST_F(Converting, ColoursAreKeptAndTransparencyBecomesWhite) {
    // "wide.jpg" holds the same green in another colour space, with the profile attached. Copying
    // its numbers without converting them would give a visibly different colour.
    sh("convert -size 16x16 xc:none clear.png; convert -size 16x16 'xc:#3c9664' PNG24:plain.png;"
       "p=/usr/share/color/icc/ghostscript; convert plain.png -profile $p/srgb.icc -profile $p/a98.icc "
       "wide.jpg");
    EXPECT_THAT(pixel(make("jpeg", "clear.png"), 8, 8), IsNear("white"));
    EXPECT_EQ(pixel(make("png", "clear.png"), 8, 8).alpha(), 0);
    EXPECT_EQ(pixel(make("png", "plain.png"), 8, 8), QColor("#3c9664"));
    // One 16-bit picture carries a profile and the other has none, and both must end up at the
    // same green.
    sh("convert wide.jpg PNG48:deep.png; convert plain.png PNG48:bare.png; convert plain.png -colorspace "
       "CMYK print.jpg");
    for (const char* name : {"wide.jpg", "deep.png", "bare.png"})
        EXPECT_THAT(pixel(make("png", name), 8, 8), IsNear("#3c9664")) << name;
    // CMYK can't be expected to return the exact colour, so only a clear lead of green over red is
    // asked for. The source has 150 against 60; with inverted inks red would lead.
    const QColor printed = pixel(make("pdfpage", make("pdf", "print.jpg")), 8, 8);
    EXPECT_GT(printed.green(), printed.red() + 30);
}

TEST_F(Converting, HalfSizeKeepsTheFormatWhateverTheNameSays) {
    // "png.jpg" is a PNG with the wrong extension and "bare" has none, so the format must be found
    // from the content.
    sh("for e in png gif tif bmp webp heic jp2; do convert -size 130x70 xc:red a.$e; done; cp a.png png.jpg; "
       "cp "
       "a.png bare;"
       "convert -size 1x1 xc:red dot.png");
    // Each result must have the file type of its source and half its width, 65 of 130.
    for (const QString name :
         {"a.png", "a.gif", "a.tif", "a.bmp", "a.webp", "a.heic", "a.jp2", "png.jpg", "bare"})
        EXPECT_EQ(sh("exiftool -s3 -FileType -ImageWidth '" + make("half", name) + "'"),
                  sh("exiftool -s3 -FileType " + name) + "\n65");
    EXPECT_EQ(sh("exiftool -s3 -ImageWidth '" + make("png", "a.jp2") + "'"), "130");
    // A source without an extension gets the one that fits its content.
    EXPECT_TRUE(QFile::exists(folder.path("bare (half size).png")));
    // One pixel can't be halved, so this fails instead of making an empty picture.
    EXPECT_EQ(make("half", "dot.png"), "failed");
}

TEST_F(Converting, HalfSizeAndHEICAreWellUnderACameraPhoto) {
    // A natural-looking picture, saved as a camera or a phone would save it.
    sh("convert -seed 7 -size 1000x750 plasma:fractal picture.png && vips jpegsave picture.png photo.jpg "
       "--Q 94 &&"
       "vips heifsave picture.png photo.heic --Q 50 && vips heifsave picture.png photo.avif --Q 70 "
       "--compression av1 && vips webpsave picture.png photo.webp --Q 85");
    const auto size = [this](const QString& name) { return QFileInfo(folder.path(name)).size(); };
    // Half the width and height is a quarter of the pixels, so a result above half the bytes would
    // mean it was saved at a needlessly high quality.
    for (const char* name : {"photo.jpg", "photo.heic", "photo.avif", "photo.webp"})
        EXPECT_LT(size(make("half", name)), size(name) / 2) << name;
    EXPECT_LT(size(make("heic", "photo.jpg")), size("photo.jpg") / 2);
}

TEST_F(Converting, NoLocationRemovesOnlyTheLocation) {
    makePhoto();
    // Without an extension the recipe has to recognise the JPEG by itself and add ".jpg" to the
    // result.
    sh("mv photo.jpg photo");
    ASSERT_EQ(make("nolocation", "photo"), "photo (no location).jpg");
    // The pattern needs at least one character after "photo", so it matches the result and not the
    // source.
    EXPECT_EQ(sh("exiftool -s3 -n '-gps*' -Artist -Orientation photo?*"), "Ada\n6");
    // Compares signatures of the decoded pixels: the picture must be passed on as it is and not
    // compressed again.
    EXPECT_EQ(sh("identify -format '%#' photo?*"), sh("identify -format '%#' photo"));
}

TEST_F(Converting, PDFsAreMadeSqueezedAndDrawn) {
    makePhoto();
    ASSERT_EQ(make("pdf", "photo.jpg"), "photo (PDF).pdf");
    sh("mv *.pdf page.pdf && qpdf --check page.pdf");
    ASSERT_EQ(make("pdfpage", "page.pdf"), "page (page 1).png");
    // The upright photo is 40 by 80 and the page is drawn at twice that, so the point (40, 20) is
    // in the red half, which covers the rows 0 to 79.
    EXPECT_EQ(QImage(folder.path("page (page 1).png")).size(), QSize(80, 160));
    EXPECT_THAT(pixel("page (page 1).png", 40, 20), IsNear("red"));

    // 900 pixels at 600 per inch are 1.5 inches. The 225 pixels left after squeezing are therefore
    // 150 per inch.
    sh("convert -size 900x900 plasma: -units PixelsPerInch -density 600 scan.png");
    sh("mv '" + make("pdf", "scan.png") + "' scan.pdf");
    ASSERT_EQ(make("pdfsmall", "scan.pdf"), "scan (smaller).pdf");
    EXPECT_THAT(sh("pdfimages -list *smaller*").simplified().toStdString(),
                HasSubstr("225 225 rgb 3 8 jpeg"));
}

TEST_F(Converting, VideoRecipesKeepTheRightStreamsUprightAndNeverScaleUp) {
    makeVideo("flat.mp4", "1600x900", 0.2, "-preset ultrafast");
    // Only a rotation mark is added: the frames stay 1600 by 900 as stored, and upright they are
    // 900 by 1600.
    sh("ffmpeg -v error -i flat.mp4 -c copy -metadata:s:v rotate=90 phone.mov");
    // Both sides are odd, which H.264 and HEVC with the usual halved colour can't store, so those
    // results lose a pixel each way, while a GIF keeps 161 by 121.
    makeVideo("odd.webm", "161x121", 0.2);
    // 720 is the limit for the shorter side, so the upright clip becomes 720 by 1280. For a GIF
    // the longer side is limited to 480. The small clip is never enlarged.
    const std::array<QString, 4> cases[] = {{"smaller", "odd.webm", "odd (smaller).mp4", "hevc,160,120 aac"},
                                            {"720p", "flat.mp4", "flat (720p).mp4", "h264,1280,720 aac"},
                                            {"720p", "phone.mov", "phone (720p).mp4", "h264,720,1280 aac"},
                                            {"720p", "odd.webm", "odd (720p).mp4", "h264,160,120 aac"},
                                            {"audio", "odd.webm", "odd (audio).m4a", "aac"},
                                            {"mute", "flat.mp4", "flat (no sound).mov", "h264,1600,900"},
                                            {"mute", "odd.webm", "odd (no sound).mov", "h264,160,120"},
                                            {"frame", "phone.mov", "phone (first frame).png", "png,900,1600"},
                                            {"gif", "phone.mov", "phone (GIF).gif", "gif,270,480"},
                                            {"gif", "odd.webm", "odd (GIF).gif", "gif,161,121"}};
    for (const auto& [id, source, name, wanted] : cases) {
        progress.clear();
        EXPECT_EQ(make(id, source), name);
        EXPECT_EQ(streams(name), wanted);
        // Every recipe here reports progress except the single frame.
        EXPECT_EQ(progress.isEmpty(), id == "frame") << qPrintable(name);
    }
    // Without sound the stored frames are still sideways, so the rotation has to be carried over
    // to the new file.
    EXPECT_EQ(sh("exiftool -s3 -Rotation '" + make("mute", "phone.mov") + "'"),
              sh("exiftool -s3 -Rotation phone.mov"));
    // A file with sound alone has no picture to work on; "smaller" still accepts it and squeezes
    // the sound.
    for (const char* id : {"mute", "frame", "gif"})
        EXPECT_EQ(make(id, "odd (audio).m4a"), "failed");
    EXPECT_EQ(streams(make("smaller", "odd (audio).m4a")), "aac");
    EXPECT_EQ(make("audio", "odd (no sound).mov"), "failed");
}

TEST_F(Converting, AGifLoopsTenFramesASecondOfTheFirstTenSeconds) {
    // Each pair is a length in seconds and the frames expected. 3.05 seconds give 30, even 0.05
    // gives one, and 25 stop at the 100 frames of ten seconds.
    for (const auto& [seconds, count] : {std::pair{0.05, 1}, {0.15, 1}, {3.05, 30}, {25.0, 100}}) {
        // The -y travels in the name so that ffmpeg replaces the clip of the round before.
        makeVideo("-y clip.mp4", "32x24", seconds, "-an");
        progress.clear();
        const QString gif = make("gif", "clip.mp4");
        // Delays are in hundredths of a second, so a 10 for each frame means ten frames a second.
        EXPECT_EQ(sh("identify -format '%T ' '" + gif + "'").split(u' '), QStringList(count, "10"));
        EXPECT_EQ(sh("exiftool -s3 -AnimationIterations '" + gif + "'"), "Infinite");
        // Progress comes once per frame and ends at exactly 1.
        ASSERT_EQ(progress.size(), count);
        EXPECT_EQ(progress.last(), 1);
    }
}

TEST_F(Converting, AnyLegalNameWorks) {
    makePhoto();
    makeVideo("clip.mp4", "32x24", 0.1);
    make("pdf", "photo.jpg");
    // These names could be taken for a pipe, an option, a pattern or a second line. The last one
    // has 250 bytes in UTF-8, 254 with its extension, so there is hardly room below the usual
    // limit of 255 for the recipe's label. The base may be shortened for it, which is why only 100
    // characters are compared.
    for (const QString& base : QStringList{"|touch x", "-%d @a:b\n[strip] %1", QString("é").repeated(125)}) {
        for (const auto& [id, source] :
             {std::pair{"png", "photo.jpg"}, {"frame", "clip.mp4"}, {"pdfsmall", "photo (PDF).pdf"}}) {
            const QString name = base + QString(source).right(4);
            ASSERT_TRUE(QFile::copy(folder.path(source), folder.path(name)));
            EXPECT_TRUE(make(id, name).startsWith(base.left(100))) << id << ' ' << qPrintable(base);
        }
    }
}

TEST_F(Converting, BadFilesFailAndLeaveNothingBehind) {
    // With the index at the front, the half file still opens and plays up to the cut, so the
    // damage shows only in the course of the work.
    makeVideo("whole.mp4", "160x120", 2, "-movflags +faststart");
    sh("convert -size 300x300 plasma: whole.jpg; convert whole.jpg whole.png; ffmpeg -v error -i whole.mp4 "
       "-c copy whole.mkv;"
       "ffmpeg -v error -i whole.mp4 -c copy whole.ts");
    // Each whole file is cut to half its bytes. The locked PDF needs a password, "pdf.jpg" is a
    // PDF under a picture's name, and "pipe.jpg" is a named pipe, which would block whoever opens
    // it for reading.
    sh("mv '" + make("pdf", "whole.jpg") +
       "' whole.pdf; qpdf --encrypt a b 256 -- whole.pdf locked.pdf;"
       "for f in whole.*; do head -c $(($(stat -c %s $f) / 2)) $f > cut.${f#*.}; done; cp whole.pdf pdf.jpg; "
       "mkfifo pipe.jpg");
    folder.write("text.jpg", "hello");
    // A PostScript program under a PDF's name must not be run.
    folder.write("program.pdf", "%!PS\nshowpage\n");
    // A playlist under a video's name points to a good clip. Following it would read a file the
    // user didn't pick, so it has to fail.
    folder.write("list.mp4", "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXT-X-MEDIA-SEQUENCE:0\n#EXTINF:2,\n" +
                                 folder.path("whole.ts").toUtf8() + "\n#EXT-X-ENDLIST\n");
    // Taken once all sources are there, with hidden files included, so that any leftover of a
    // failed run shows in the comparison at the end.
    const QString before = sh("ls -A");

    const std::pair<QStringList, QStringList> cases[] = {
        {{"jpeg", "half", "nolocation", "pdf"},
         {"cut.jpg", "cut.png", "text.jpg", "pdf.jpg", "pipe.jpg", "gone.jpg"}},
        {{"pdfsmall", "pdfpage"}, {"cut.pdf", "locked.pdf", "program.pdf"}},
        {{"720p", "audio", "mute", "gif"}, {"cut.mp4", "cut.mkv", "list.mp4"}},
        {{"unknown"}, {"whole.jpg"}}};
    for (const auto& [ids, names] : cases)
        for (const QString& id : ids)
            for (const QString& name : names)
                EXPECT_EQ(make(id, name), "failed") << qPrintable(id);
    {
        // These sources are all in order, so the full disk is the only reason to fail. It lasts
        // until the end of the block.
        const FullDisk full;
        for (const auto& [id, name] : {std::pair{"png", "whole.jpg"},
                                       {"nolocation", "whole.jpg"},
                                       {"pdfsmall", "whole.pdf"},
                                       {"pdfpage", "whole.pdf"},
                                       {"mute", "whole.mp4"},
                                       {"frame", "whole.mp4"},
                                       {"gif", "whole.mp4"}})
            EXPECT_EQ(make(id, name), "failed") << "on a full disk";
    }
    {
        // No helper program can be found while PATH points nowhere.
        const Variable noConverters("PATH", "/nonexistent");
        EXPECT_EQ(make("png", "whole.jpg"), "failed");
    }
    EXPECT_EQ(sh("ls -A"), before);
}

TEST(Converters, AFolderThatCannotBeWrittenSendsAllButHalfSizeToDownloads) {
    // Root can write anywhere, so it acts as nobody for a while.
    const uid_t user = ::getuid(), acting = user == 0 ? 65534 : user;
    // The caller's own ID stays behind as the saved one; without it the process couldn't change
    // back at the end.
    ASSERT_EQ(::setresuid(acting, acting, user), 0);
    {
        // Created and removed within the block, so the folder belongs to the acting user at both
        // ends. It is made writable again first, or its content couldn't be deleted.
        const Scratch home;
        shellOutput("mkdir locked && convert -size 8x8 xc:red locked/a.png && chmod -w locked", home.path());
        const Converters::Options options{home.path("Downloads")};
        // Half size makes no use of Downloads and gives no result, while the PNG recipe goes there
        // and names its file as usual.
        EXPECT_EQ(Converters::make("half", home.path("locked/a.png"), options), std::nullopt);
        EXPECT_EQ(Converters::make("png", home.path("locked/a.png"), options),
                  home.path("Downloads/a (PNG).png"));
        shellOutput("chmod +w locked", home.path());
    }
    EXPECT_EQ(::setresuid(user, user, user), 0);
    ::prctl(PR_SET_DUMPABLE, 1); // or the leak checker could not look at this process
}
