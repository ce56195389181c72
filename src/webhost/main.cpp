// tavrin-webhost FOLDER ORIGIN USER-AGENT: the browser engine for one site, started and steered by Tavrin.

#include "webhost/ParentPipe.h"
#include "webhost/SiteHost.h"

#include <QApplication>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

int main(int count, char** arguments) {
    if (count != 4)
        return 2;
    const QString folder = QString::fromLocal8Bit(arguments[1]), origin = arguments[2],
                  userAgent = arguments[3];
    ::umask(S_IRWXG | S_IRWXO);
    // The run before this one may still be writing the store out.
    if (::flock(::open(arguments[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC), LOCK_EX) != 0)
        return 1;
    ParentPipe parent;

    // Chromium refuses to start as root with its sandbox on.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // A login form needs no graphics driver, which would cost more than everything else here.
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");

    count = 1;
    const QApplication application(count, arguments);
    QApplication::setApplicationName("Tavrin");
    QApplication::setQuitOnLastWindowClosed(false);
    SiteHost host(folder, origin, userAgent, [&](const QJsonObject& event) { parent.send(event); });
    parent.listen([&](const QJsonObject& command) { host.perform(command); }, [] { QApplication::exit(); });
    return QApplication::exec();
}
