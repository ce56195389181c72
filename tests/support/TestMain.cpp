/*
 * Starts the test program: it prepares the environment, creates the application, runs the tests
 * and returns their status. The order matters, because Qt reads variables such as the platform
 * name while the application is constructed. During the run a message handler turns Qt's warnings
 * into test failures.
 */
#include "kit/KitEngine.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

void failOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Debug and info messages are printed; warnings and anything graver fail the test that is
    // running.
    if (type == QtDebugMsg || type == QtInfoMsg)
        std::puts(qPrintable(message));
    else
        ADD_FAILURE() << "Qt warned: " << qPrintable(message);
}

/// Nothing of the user's own is within reach: no display, bus, sound server or folder.
void isolate(const QString& home) {
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
          "QT_QPA_PLATFORMTHEME", "QT_SCALE_FACTOR", "CLAUDE_CONFIG_DIR", "CODEX_HOME"})
        qunsetenv(name);
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "DBUS_SYSTEM_BUS_ADDRESS"})
        qputenv(name, "unix:path=/nonexistent");
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace

int main(int count, char** arguments) {
    testing::InitGoogleMock(&count, arguments);
    // Declared before the application, so the folder is removed only after the application is
    // gone.
    const QTemporaryDir home;
    // With this variable set, the display, bus, sound and home settings stay as they were; the
    // locale and time zone below are fixed either way.
    if (!qEnvironmentVariableIsSet("TAVRIN_VIRTUAL_DESKTOP"))
        isolate(home.path());
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("TZ", "UTC");

    KitEngine::prepareProcess();
    const QApplication application(count, arguments);
    QLocale::setDefault(QLocale("en_US"));
    // Installed only now, so messages from starting up do not count as failures.
    qInstallMessageHandler(failOnWarning);
    const int status = RUN_ALL_TESTS();
    // The default handler returns before the application is torn down, when no test is left to
    // blame.
    qInstallMessageHandler(nullptr);
    return status;
}
