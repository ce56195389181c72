/*
 * Turns signals into a normal exit of the event loop: the handler only writes to an eventfd, and a
 * notifier in the loop does the rest. The application object must already exist.
 */
#include "linux/QuitSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/eventfd.h>

void quitOnSignals() {
    static const int wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    auto* notifier = new QSocketNotifier(wake, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [notifier] {
        // The counter is not read back, so the notifier would keep firing.
        notifier->setEnabled(false);
        QCoreApplication::exit();
    });

    struct sigaction action {};
    action.sa_handler = [](int) { ::eventfd_write(wake, 1); };
    // A second signal ends the program at once.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : {SIGTERM, SIGINT})
        ::sigaction(signal, &action, nullptr);
    // Under nohup a hang-up stays ignored.
    if (std::signal(SIGHUP, SIG_IGN) != SIG_IGN)
        ::sigaction(SIGHUP, &action, nullptr);
}
