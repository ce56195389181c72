/*
 * Runs PortalOpenPanel with small shell scripts as its chooser program and collects the paths that
 * its finished signal carries. A script's output counts as the path if the script ends well;
 * cancelling, crashing or failing to start gives one empty path. A panel destroyed while its
 * chooser is open gives no answer at all.
 */
#include "linux/PortalOpenPanel.h"

#include "support/Testing.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// The name serves both as the script's file name and as the trace in a failure; the script is what
// follows the "#!/bin/sh" line.
struct Case {
    const char* name;
    const char* script;
    const char* expected;
};

} // namespace

// The session bus of the test's desktop has no portal, so the panel falls back on its own chooser program.
TEST(OpenPanel, WithoutAPortalTheChooserProgramsAnswerIsThePath) {
    const QTemporaryDir folder;
    // The first script prints its two arguments, which shows the title "Open" and the filter made
    // from "Pictures" and "image/png". The second shows that a line break belongs to the path. The
    // third prints "half" but exits with 1, so its output must be dropped.
    const Case cases[] = {
        {"chosen", "printf '%s|%s' \"$1\" \"$2\"", "Open|Pictures (*.png)"},
        {"a name with a line break", "printf 'a\\nb.txt'", "a\nb.txt"},
        {"cancelled", "printf 'half'; exit 1", ""},
        {"crashed", "kill -9 $$", ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const QString chooser = folder.filePath(test.name);
        QFile script(chooser);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QByteArray("#!/bin/sh\n") + test.script + "\n");
        // Linux refuses to run a file that is still open for writing, so it is closed before the
        // panel starts it.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        PortalOpenPanel panel(chooser);
        QStringList answers;
        QObject::connect(&panel, &OpenPanel::finished, [&](const QString& path) { answers << path; });
        panel.open("Pictures", {"image/png"});
        ASSERT_TRUE(eventually([&] { return !answers.isEmpty(); }));
        EXPECT_EQ(answers, QStringList{test.expected});
    }
}

TEST(OpenPanel, AChooserThatCannotStartAnswersNothing) {
    PortalOpenPanel panel("/nonexistent/tavrin-choose");
    QStringList answers;
    QObject::connect(&panel, &OpenPanel::finished, [&](const QString& path) { answers << path; });
    panel.open("Pictures", {"image/png"});
    ASSERT_TRUE(eventually([&] { return !answers.isEmpty(); }));
    // Exactly one answer, so whoever waits for the panel hears of the failure just as of a
    // cancelled choice.
    EXPECT_EQ(answers, QStringList{QString()});
}

// Quitting with the chooser still open takes it along, silently: Qt would warn of a child left running.
TEST(OpenPanel, AChooserStillOpenGoesWithThePanel) {
    const QTemporaryDir folder;
    const QString chooser = folder.filePath("waits");
    const QString started = folder.filePath("pid");
    QFile script(chooser);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // exec puts sleep in the shell's place under the same process id, so the number written is
    // that of the child the panel started.
    script.write(QString("#!/bin/sh\necho $$ > '%1'\nexec sleep 30\n").arg(started).toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QStringList answers;
    qint64 child = 0;
    {
        PortalOpenPanel panel(chooser);
        QObject::connect(&panel, &OpenPanel::finished, [&](const QString& path) { answers << path; });
        panel.open("Pictures", {"image/png"});
        // The shell creates the file before echo fills it, so the test waits for content and not
        // for mere existence.
        ASSERT_TRUE(eventually([&] { return QFile(started).size() > 0; }));
        QFile pid(started);
        ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
        child = pid.readAll().trimmed().toLongLong();
    }
    EXPECT_TRUE(answers.isEmpty());
    // A killed child keeps its /proc entry until it is collected, so the panel's destructor has to
    // wait for the child as well as end it.
    EXPECT_FALSE(QFile::exists(QString("/proc/%1").arg(child)));
}
