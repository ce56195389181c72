#include <QFile>
#include <QProcess>
#include <QSet>

#include <gtest/gtest.h>

// The program's link puts the functions and views of the launch list together, by name. An ordinary edit or
// another compiler renames some (a lambda's number, a clone's suffix), and a stale name matches nothing,
// silently: what it named is then scattered among the rest and kept resident with it.
TEST(LaunchCode, NamesWhatTheProgramHolds) {
    QFile listing(TAVRIN_LAUNCH_CODE);
    ASSERT_TRUE(listing.open(QIODevice::ReadOnly | QIODevice::Text));
    QList<QByteArray> names;
    while (!listing.atEnd())
        if (const QByteArray line = listing.readLine().trimmed(); !line.isEmpty() && !line.startsWith('#'))
            names << line;
    ASSERT_GT(names.size(), 100);

    QProcess nm;
    nm.start("nm", {"--defined-only", TAVRIN_PROGRAM});
    ASSERT_TRUE(nm.waitForFinished(60'000))
        << "nm, of binutils, did not run: " << nm.errorString().toStdString();
    ASSERT_EQ(nm.exitCode(), 0) << nm.readAllStandardError().toStdString();
    QSet<QByteArray> defined;
    for (const QByteArray& line : nm.readAllStandardOutput().split('\n'))
        if (const qsizetype space = line.lastIndexOf(' '); space >= 0)
            defined.insert(line.mid(space + 1));

    ASSERT_FALSE(defined.isEmpty()) << "nm found no names in " << TAVRIN_PROGRAM << ": is it stripped?";

    QList<QByteArray> missing;
    for (const QByteArray& name : names)
        if (!defined.contains(name))
            missing << name;
    const double found = 1 - double(missing.size()) / double(names.size());
    EXPECT_GE(found, 0.95)
        << names.size() - missing.size() << " of the " << names.size()
        << " names of src/app/LaunchCode.txt are in the program: run scripts/launch-code to list them anew. "
        << "Missing: " << missing.mid(0, 10).join(' ').toStdString() << (missing.size() > 10 ? " …" : "");
}
