/*
 * Follows two environment variables through settleProcess, called once before a window shows and
 * once after, and asks a real child process which of them it inherits.
 */
#include "kit/KitEngine.h"
#include "support/Testing.h"

#include <QProcess>
#include <QWindow>

TEST(KitEngine, LeavesItsOwnSettingsToNoProgramThatItStarts) {
    const auto inherited = [] {
        QProcess env;
        env.start("env", {});
        env.waitForFinished();
        const QByteArray all = env.readAllStandardOutput();
        QByteArrayList found;
        for (const QByteArray name : {"QT_QPA_UPDATE_IDLE_TIME=", "QV4_JIT_CALL_THRESHOLD="})
            if (all.contains(name))
                found << name;
        return found;
    };
    // Must be set beforehand, or its absence from the child at the end would prove nothing.
    ASSERT_TRUE(qEnvironmentVariableIsSet("QV4_JIT_CALL_THRESHOLD"));
    QWindow window;
    KitEngine::settleProcess();
    EXPECT_TRUE(qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME")) << "read only once a window shows";

    window.show();
    KitEngine::settleProcess();
    EXPECT_EQ(inherited(), QByteArrayList());
}
