/*
 * Packs and unpacks real files in a scratch folder and compares what lies on the disk with what
 * went in. Items go to the tool through drop(), which waits for the work to end, while the shell,
 * unzip and Python build the inputs and check the results independently of the tool. Apart from
 * plain round trips, the tests cover the names that an archive may hold, and failures, after which
 * the folder must list exactly as before.
 */
#include "tools/zip/ZipTool.h"

#include "support/FakeServices.h"
#include "support/Machine.h"
#include "support/Stage.h"
#include "support/Testing.h"

#include <QDir>

#include <filesystem>

using namespace std::chrono_literals;

using testing::UnorderedElementsAre;

/// Names that are one to Unicode, as they may come from different keyboards and systems: composed,
/// decomposed, and with the marks in either order.
const QStringList equalNames = {
    "caf\u00e9",    "cafe\u0301", "\u1ec7",        "e\u0323\u0302", "e\u0302\u0323", "\u00ea\u0323",
    "\u1eb9\u0302", "\u1edb",     "o\u031b\u0301", "o\u0301\u031b", "\u00f3\u031b",  "\u01a1\u0301",
};

struct Zip : testing::Test, FakeServices {
    QString sh(const QString& script) const { return shellOutput(script, folder.path()); }

    /// The status that the drop ends in, with the name of what it made.
    QString drop(const QStringList& names) {
        QList<QUrl> urls;
        for (const QString& name : names)
            urls << (name.startsWith("https:") ? QUrl(name) : QUrl::fromLocalFile(folder.path(name)));
        EXPECT_TRUE(tool.accept(urls));
        // While the tool works, its status ends in an ellipsis, and the output may be read only
        // after that.
        EXPECT_TRUE(eventually([this] { return !tool.status().endsWith(u'…'); }));
        // Cuts the scratch folder and the slash after it off the output. With no output, trimming
        // removes the space that is left over.
        return (tool.status() + u' ' + tool.output().mid(folder.path().size() + 1)).trimmed();
    }

    // Runs the statements as lines of a Python script in which z is the open archive. link()
    // stores a symbolic link as Unix does: mode 0120777 in the upper 16 bits of the attributes,
    // and the target as the content. The script is removed so that it doesn't show when a test
    // lists the folder.
    void writeArchive(const QString& name, const QString& statements) const {
        folder.write("make.py", ("import zipfile\nz = zipfile.ZipFile('" + name +
                                 "', 'w')\n"
                                 "def link(name, to): i = zipfile.ZipInfo(name); i.create_system = 3; "
                                 "i.external_attr = 0o120777 << 16; z.writestr(i, to)\n" +
                                 statements + "\nz.close()\n")
                                    .toUtf8());
        sh("python3 make.py && rm make.py");
    }

    // Declared before the tool, so the folder is still there when the tool is destroyed.
    Scratch folder;
    ZipTool tool;
};

TEST_F(Zip, EveryItemGoesInWhereverItIsAndWhateverItIsCalled) {
    folder.write("a/note.txt", "first");
    folder.write("b/note.txt", "second");
    folder.write("b/-r é.zip");
    folder.write("c/note 2.txt", "third");
    // Only a name that comes again is numbered, and never as another item is called.
    EXPECT_EQ(drop({"a/note.txt", "b/note.txt", "b/-r é.zip", "a", "c/note 2.txt"}),
              "Zipped 5 items a/Archive.zip");
    // The item from c is called note 2.txt, so the second note.txt becomes note 3.txt. The archive
    // lies in a, which is itself packed, and must not contain itself.
    EXPECT_THAT(sh("unzip -Z1 a/Archive.zip").split(u'\n'),
                UnorderedElementsAre("note.txt", "note 3.txt", "-r é.zip", "a/", "a/note.txt", "note 2.txt"));
    EXPECT_EQ(sh("unzip -p a/Archive.zip 'note 3.txt' 'note 2.txt'"), "secondthird");
    EXPECT_EQ(drop({"a/note.txt", "b"}), "Zipped 2 items a/Archive 2.zip");
    // A single item lends the archive its own name, without the extension.
    EXPECT_EQ(drop({"a/note.txt"}), "Zipped 1 item a/note.zip");
}

TEST_F(Zip, AFolderComesBackAsItWas) {
    // Both forms of é: composed, and e with a combining accent; one more in Latin-1.
    sh("mkdir -p Photos/empty Photos/.dots && cd Photos && head -c 300000 /dev/urandom > é && echo x > run &&"
       "chmod +x run && ln -s run link && echo old > $(printf 'caf\\351') &&"
       "composed=$(printf 'caf\\303\\251.txt') decomposed=$(printf 'cafe\\314\\201.txt') &&"
       "echo 1 > $composed && echo 2 > $decomposed && ln -s $decomposed $(printf 'l\\303\\251') &&"
       "echo 3 > ' two  spaces ' && echo 4 > .dots/..more && ln -s .dots 'to a folder' && "
       "ln -s nowhere gone");
    // Each file holds its own name, so two that were exchanged on the way show up in the diff.
    for (const QString& name : equalNames)
        folder.write("Photos/marks/" + name, name.toUtf8());
    // The link must come back with this very spelling as its target, not with one that is equal to
    // Unicode.
    std::filesystem::create_symlink(QFile::encodeName(equalNames[4]).toStdString(),
                                    QFile::encodeName(folder.path("Photos/marks/link")).toStdString());
    EXPECT_EQ(drop({"Photos"}), "Zipped 1 item Photos.zip");
    // The Latin-1 name comes out of the archive in UTF-8, so the original is renamed to match
    // before the two are compared. The extension in capitals must still be taken for an archive.
    sh("mv Photos/caf? Photos/café && unzip -tq Photos.zip && mv Photos.zip Photos.ZIP");
    EXPECT_EQ(drop({"Photos.ZIP"}), "Unzipped Photos 2");
    // diff compares the links themselves but no permissions, so run is tested separately. Photos
    // was still there, which is why the new folder is Photos 2, with the stored Photos inside it.
    sh("diff -r --no-dereference Photos 'Photos 2/Photos' && test -x 'Photos 2/Photos/run'");

    Stage stage(clock, workspace);
    stage.showPage(tool);
    EXPECT_TRUE(stage.shows("Photos 2"));
    stage.click("Show in Folder");
    EXPECT_EQ(workspace.revealed, QStringList{folder.path("Photos 2")});
}

TEST_F(Zip, UnpackingKeepsEveryEntryUnderItsStoredNameOrAFreeOne) {
    // Only the names that come again are numbered, with numbers that no other entry is stored under.
    writeArchive("twice.zip",
                 "z.writestr('same.txt', 'first'); z.writestr('same.txt', 'second');"
                 "z.writestr('same 2.txt', 'third'); z.writestr('same.txt', 'fourth');"
                 "z.writestr('same 4.txt', 'fifth'); z.writestr('d', 'file');"
                 "z.writestr('d/', ''); z.writestr('d/x', 'inside'); z.writestr('d 2/x', 'own folder');"
                 "z.writestr('./', ''); z.writestr('./d/./y', 'moved too')");
    // The second same.txt becomes 3 and the third becomes 5, since 2 and 4 are stored names. The
    // file d keeps its name, and the folder d can't be "d 2", which is stored too, so it becomes
    // "d 3" and takes all that is stored below d, even ./d/./y.
    EXPECT_EQ(drop({"twice.zip"}), "Unzipped twice");
    const QString listing = sh("cd twice && find . -type f | LC_ALL=C sort | while read -r f; do "
                               "echo \"$f\" $(cat \"$f\"); done");
    EXPECT_EQ(listing, QString("./d file\n./d 2/x own folder\n./d 3/x inside\n./d 3/y moved too\n"
                               "./same 2.txt third\n./same 3.txt second\n./same 4.txt fifth\n"
                               "./same 5.txt fourth\n./same.txt first"));
}

TEST_F(Zip, NamesThatAreOneToUnicodeComeOutByteForByte) {
    QString statements;
    // The names are passed as hexadecimal digits, so that the script's encoding can't change their
    // bytes. Each file holds its index, which tells it from its equals.
    for (qsizetype i = 0; i < equalNames.size(); ++i)
        statements += QString("z.writestr(bytes.fromhex('%1').decode() + '.txt', '%2')\n")
                          .arg(QString::fromLatin1(equalNames[i].toUtf8().toHex()))
                          .arg(i);
    writeArchive("equal.zip", statements);
    EXPECT_EQ(drop({"equal.zip"}), "Unzipped equal");
    for (qsizetype i = 0; i < equalNames.size(); ++i)
        EXPECT_EQ(folder.read("equal/" + equalNames[i] + ".txt"), QByteArray::number(i)) << i;
    EXPECT_EQ(sh("ls equal | wc -l"), QString::number(equalNames.size()));
}

TEST_F(Zip, ANameTooLongForTheDiskIsRefusedByName) {
    // 65,535 bytes of "a/a/a/…" name 32,767 folders, and numbering can make a name too long. The message
    // stays on one line within the page, and only one too wide for it is cut.
    const std::tuple<const char*, QString, bool> cases[] = {
        {"z.writestr('first', 'x'); z.writestr('a/' * 16383 + 'f', 'x')", "a/a/a/a/…/a/a/a/f", false},
        {"z.writestr('x' * 256, 'x')", "xxxxxxxx…xxxxxxxx", false},
        {"z.writestr('x.' + 'y' * 253, 'x'); z.writestr('x.' + 'y' * 253, 'y')", "x.yyyyyy…yyyyyyyy", false},
        {"z.writestr('line\\nbreak/' * 2000, '')", "line\ufffdbre…e\ufffdbreak/", false},
        {"z.writestr('W' * 256, '')", "WWWWWWWW…WWWWWWWW", true},
    };
    const QString before = sh("find .");
    Stage stage(clock, workspace);
    stage.showPage(tool);
    // In turn: a path of 32,767 bytes, where PATH_MAX is 4096; a name one byte over the limit of
    // 255; a name of 255 that fits once, but whose long extension leaves no room for a number; a
    // path with line breaks; and 256 wide letters. Each is shown by its first and last eight
    // characters.
    for (const auto& [statements, shown, isCut] : cases) {
        writeArchive("long.zip", statements);
        // U+2068 and U+2069 isolate the name, so that its direction can't reorder the words around
        // it.
        EXPECT_EQ(drop({"long.zip"}), "Couldn't unzip “\u2068" + shown + "\u2069”: its name is too long");
        sh("rm long.zip");
        const QQuickItem* status = stage.find(tool.status());
        ASSERT_TRUE(status);
        const QQuickItem* page = status;
        // Climbs to the ancestor directly below the window's content, against whose width the
        // status is measured.
        while (page->parentItem() != stage.window.contentItem())
            page = page->parentItem();
        EXPECT_LE(status->mapToItem(page, {status->width(), 0}).x(), page->width());
        EXPECT_EQ(status->property("lineCount"), 1);
        EXPECT_EQ(status->property("truncated"), isCut) << qPrintable(shown);
    }
    EXPECT_EQ(sh("find ."), before);

    // Beside a long name, the status is whole.
    const QString deep = "deep" + QString(200, u'e');
    writeArchive(deep + ".zip", "z.writestr('a/' * 1500 + 'f', 'deep enough')");
    EXPECT_EQ(drop({deep + ".zip"}), "Unzipped " + deep);
    EXPECT_EQ(sh("cat " + deep + "/$(python3 -c \"print('a/' * 1500 + 'f')\")"), "deep enough");
    EXPECT_EQ(stage.find("Unzipped")->property("truncated"), false);
}

TEST_F(Zip, ANameThatANumberMakesTooLongIsCutShortBeforeTheNumber) {
    writeArchive("long.zip", "n = 'x' * 251 + '.txt'; z.writestr(n, 'a'); z.writestr(n, 'b');"
                             "n = '\u00e9' * 125 + '.txt'; z.writestr(n, 'c'); z.writestr(n, 'd');"
                             "n = 'd' * 255; z.writestr(n, 'e'); z.writestr(n + '/f', 'f')");
    // 251 + 4 bytes fill a name, so two x make way for " 2". 125 é are 250 bytes, and 250 + 4 + 2
    // is one too many, but a whole é has to go, which leaves 254. The folder of 255 d gives up two
    // for its number, as a file already has the name.
    EXPECT_EQ(drop({"long.zip"}), "Unzipped long");
    const QString e = "\u00e9";
    EXPECT_EQ(sh("cd long && cat " + QString(251, u'x') + ".txt " + QString(249, u'x') + "' 2.txt' " +
                 e.repeated(125) + ".txt " + e.repeated(124) + "' 2.txt' " + QString(255, u'd') + ' ' +
                 QString(253, u'd') + "' 2/f'"),
              "abcdef");
}

TEST_F(Zip, APathTooLongForTheNumberedFolderIsRefused) {
    // The new folder takes the name "… 2", which leaves two bytes less for the paths in it.
    const QString name = "deep" + QString(200, u'e');
    sh("mkdir " + name);
    // The bytes that PATH_MAX leaves for a path inside the folder, after the closing null, the
    // folder's own path and a slash.
    const qsizetype room = PATH_MAX - 1 - QFile::encodeName(folder.path(name)).size() - 1;
    // The stored path takes exactly room bytes, odd or even: for 3881, 1939 times "a/" makes 3878,
    // and three f follow. It would just fit into the folder without a number.
    writeArchive(name + ".zip",
                 QString("z.writestr('a/' * %1 + 'f' * %2, 'x')").arg(room / 2 - 1).arg(room % 2 + 2));
    EXPECT_THAT(drop({name + ".zip"}).toStdString(), testing::EndsWith("its name is too long"));
    EXPECT_EQ(sh("ls"), name + '\n' + name + ".zip");
}

TEST_F(Zip, AHostileNameIsShownOnOneLineAsItsOwnRun) {
    // Line breaks, marks of direction and a letter with thousands of accents would break, reverse or fill
    // the status line around the name.
    const QString marks(5000, u'\u0301');
    // Marks of line and direction each become U+FFFD, while the joiner inside an emoji and
    // right-to-left letters stay. Of the letter with 5000 accents, 32 UTF-16 units remain at each
    // end: "../e" with 28 accents, and the last 32. The leading "../" is what gets each name
    // refused and so shown.
    const std::pair<QString, QString> cases[] = {
        {"../a\u2028b\u2029c\u0085d", "../a\ufffdb\ufffdc\ufffdd"},
        {"../\u202egpj.exe\u2066", "../\ufffdgpj.exe\ufffd"},
        {"../\U0001f469\u200d\U0001f4bb \u05e9\u05dc\u05d5\u05dd",
         "../\U0001f469\u200d\U0001f4bb \u05e9\u05dc\u05d5\u05dd"},
        {"../e" + marks, "../e" + marks.left(28) + u'…' + marks.left(32)},
    };
    for (const auto& [name, shown] : cases) {
        writeArchive("odd.zip", "z.writestr(bytes.fromhex('" + QString::fromLatin1(name.toUtf8().toHex()) +
                                    "').decode(), 'x')");
        EXPECT_EQ(drop({"odd.zip"}),
                  "Couldn't unzip “\u2068" + shown + "\u2069”: it would land outside the folder");
    }
}

TEST_F(Zip, AnArchiveAfterSomethingElseUnpacksEvenWithItsIndexMisstated) {
    writeArchive("late.zip", "z.writestr('caf\\u00e9', 'composed'); z.writestr('cafe\\u0301', 'decomposed')");
    // With 100 bytes in front, every stored offset is 100 too low. The size of the index, 12 bytes
    // into the end record, is raised by 10 as well.
    sh("python3 -c \"import struct; d = b'#' * 100 + open('late.zip', 'rb').read(); e = d.rfind(b'PK\\5\\6');"
       "size = struct.unpack('<I', d[e + 12:e + 16])[0] + 10;"
       "open('late.zip', 'wb').write(d[:e + 12] + struct.pack('<I', size) + d[e + 16:])\"");
    EXPECT_EQ(drop({"late.zip"}), "Unzipped late");
    EXPECT_EQ(sh("cat late/caf\u00e9 late/cafe\u0301"), "composeddecomposed");
}

TEST_F(Zip, OneNameManyTimesOverUnpacksInGoodTime) {
    writeArchive("many.zip", "for i in range(20000): z.writestr('same.txt', str(i))");
    EXPECT_EQ(drop({"many.zip"}), "Unzipped many");
    // The first entry keeps its name and the second gets the number 2, so number 20000 holds
    // 19999. Trying all numbers from 2 again for each entry would take some 200 million tries.
    EXPECT_EQ(sh("ls many | wc -l; cat 'many/same 20000.txt'"), "20000\n19999");
}

TEST_F(Zip, FailuresSaySoAndLeaveNothingBehind) {
    sh("head -c 9000 /dev/urandom > data; mkdir outside; mkfifo pipe; echo text > text.zip");
    // Makes data.zip, from which the next two are taken. Random bytes hardly shrink, so the first
    // 5000 bytes lack the index at the end, and byte 4000 lies within the packed data, which then
    // fails its checksum.
    drop({"data"});
    sh("head -c 5000 data.zip > cut.zip; cp data.zip bent.zip; printf 12345678 | dd of=bent.zip bs=1 "
       "seek=4000 conv=notrunc");
    writeArchive("up.zip", "z.writestr('fine', 'x'); z.writestr('../../outside/x', 'x')");
    writeArchive("down.zip", "z.writestr('a/../b', 'x')");
    writeArchive("absolute.zip", "z.writestr('" + folder.path("outside/x") + "', 'x')");
    writeArchive("link.zip", "link('door', '" + folder.path("outside") + "'); z.writestr('door/x', 'x')");
    // The disk writer would put the folder in the link's place.
    writeArchive("linked.zip", "link('door', 'elsewhere'); z.writestr('door/', '')");
    // The lowest flag bit marks an entry as encrypted. Here it is set for the index, and the next
    // command sets it in byte 6 of the entry's own header, which is already written by now.
    writeArchive("locked.zip", "z.writestr('secret', 'x' * 40); z.filelist[0].flag_bits |= 1");
    sh("printf '\\1' | dd of=locked.zip bs=1 seek=6 conv=notrunc");
    // Its end counts two entries; two entries that are one; and one whose index would be 66 MB long, mostly
    // nothing.
    writeArchive("short.zip", "z.writestr('one', 'x')");
    writeArchive("twins.zip",
                 "z.writestr('one', 'x'); z.writestr('two', 'y'); z.filelist[1].header_offset = 0");
    writeArchive("huge.zip", "z.writestr('one', 'x')");
    // The end record has its two counts of entries at byte 8 and the size of the index at byte 12.
    // Seeking past the end fills the gap in huge.zip with zeros.
    sh("python3 -c \"import struct; d = open('short.zip', 'rb').read(); e = d.rfind(b'PK\\5\\6');"
       "open('short.zip', 'wb').write(d[:e + 8] + struct.pack('<HH', 2, 2) + d[e + 12:]);"
       "d = open('huge.zip', 'rb').read(); e = d.rfind(b'PK\\5\\6'); f = open('huge.zip', 'wb');"
       "size = struct.unpack('<I', d[e + 12:e + 16])[0] + (66 << 20);"
       "f.write(d[:e]); f.seek(e + (66 << 20)); f.write(d[e:e + 12] + struct.pack('<I', size) + d[e + "
       "16:])\"");
    // Taken once all inputs are made, data.zip included, so that any difference at the end is
    // something left behind.
    const QString before = sh("find .");
    // Reading the directory opens a handle that is counted too, but it is there both times, so the
    // counts compare.
    const auto openFiles = [] { return QDir("/proc/self/fd").count(); };
    const auto openBefore = openFiles();

    for (const char* name :
         {"text.zip", "cut.zip", "bent.zip", "down.zip", "locked.zip", "short.zip", "twins.zip", "huge.zip"})
        EXPECT_EQ(drop({name}), "Couldn't unzip this file");
    const QString outside = folder.path("outside/x");
    EXPECT_EQ(drop({"up.zip"}),
              "Couldn't unzip “\u2068../../outside/x\u2069”: it would land outside the folder");
    EXPECT_EQ(drop({"absolute.zip"}), "Couldn't unzip “\u2068" + outside.left(8) + u'…' + outside.right(8) +
                                          "\u2069”: it would land outside the folder");
    EXPECT_EQ(drop({"link.zip"}), "Couldn't unzip “\u2068door/x\u2069”: it would go through a link");
    EXPECT_EQ(drop({"linked.zip"}), "Couldn't unzip “\u2068door/\u2069”: it would go through a link");
    // The worker closes what it opened just after it answers.
    EXPECT_TRUE(eventually([&] { return openFiles() == openBefore; }, 5s))
        << openFiles() << " " << openBefore;
    // One bad item fails the whole drop, although data alone could be packed. A pipe must not even
    // be opened for plain reading, which would wait for a writer that never comes.
    for (const char* other : {"gone", "pipe", "https://example.org/a"})
        EXPECT_EQ(drop({"data", other}), "Couldn't zip these files");
    {
        const FullDisk full;
        EXPECT_EQ(drop({"data"}), "Couldn't zip these files");
        EXPECT_EQ(drop({"data.zip"}), "Couldn't unzip this file");
    }
    EXPECT_EQ(sh("find ."), before);
    // Beside a file, a web address is accepted and fails later. Alone, it is turned away at once.
    EXPECT_FALSE(tool.accept({QUrl("https://example.org/a")}));
}
