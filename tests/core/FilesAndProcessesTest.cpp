/*
 * Checks how free file names are found, also by writers running at once, and how a program's
 * output and outcome are gathered.
 */
#include "core/FileNames.h"
#include "core/Shell.h"
#include "support/Testing.h"

#include <QDir>
#include <QtConcurrentMap>

TEST(FileNames, CountsPastFilesFoldersAndDanglingLinks) {
    const Scratch scratch;
    scratch.write("a.txt");
    // A check that follows links would take this name for free, as the target does not exist.
    QFile::link("/nowhere", scratch.path("a 2.txt"));
    scratch.write("v1.0/Folder/inside");
    EXPECT_EQ(FileNames::unique(scratch.path("a.txt")), scratch.path("a 3.txt"));
    // The dot in the parent's name must not be taken for the start of an extension.
    EXPECT_EQ(FileNames::unique(scratch.path("v1.0/Folder")), scratch.path("v1.0/Folder 2"));
    EXPECT_EQ(FileNames::unique(scratch.write("b.tar.gz")), scratch.path("b.tar 2.gz"));
    EXPECT_EQ(FileNames::place(scratch.path("v1.0"), scratch.path("a.txt")), scratch.path("a 3.txt"));
}

TEST(FileNames, WritersAtOnceEachGetANameOfTheirOwn) {
    const Scratch scratch;
    QByteArrayList contents;
    for (int i = 0; i < 32; ++i)
        contents << QByteArray::number(i);
    QtConcurrent::blockingMap(contents, [&](const QByteArray& bytes) {
        EXPECT_EQ(scratch.read(FileNames::write(bytes, scratch.path("n.txt")).value()), bytes);
    });
    // Hidden files are counted too, so a temporary file left behind would show.
    EXPECT_EQ(QDir(scratch.path()).entryList(QDir::Files | QDir::Hidden).size(), 32);
    EXPECT_FALSE(FileNames::write("x", scratch.path("missing/n.txt")));
}

TEST(Shell, JoinsBothStreamsUntilTheLastChildClosesThem) {
    // The shell exits at once, but its background child writes 0.1 s later. The byte 377 is not
    // valid UTF-8 and becomes U+FFFD, and "a; b" arrives as one argument, not as shell code.
    const auto result = resultOf(Shell::run(
        "/bin/sh", {"-c", R"(cat; pwd; printf '\377' >&2; (sleep 0.1; echo "$0") & exit 1)", "a; b"},
        "/usr"));
    EXPECT_EQ(result.output, "/usr\n\uFFFDa; b\n");
    EXPECT_FALSE(result.succeeded);
}

TEST(Shell, KeepsOnlyTheTailAndSaysWhyAProgramDidNotStart) {
    // The last six bytes are "y", "end" and their line breaks.
    const auto tail = resultOf(Shell::run("sh", {"-c", "yes | head -c 3000000; echo end"}, {}, 6));
    EXPECT_EQ(tail.output, "y\nend\n");
    EXPECT_TRUE(tail.succeeded);

    const auto missing = resultOf(Shell::run("/no/such/program", {}));
    EXPECT_TRUE(missing.output.contains("No such file"));
    EXPECT_FALSE(missing.succeeded);
}
