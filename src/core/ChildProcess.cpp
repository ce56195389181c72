#include "core/ChildProcess.h"

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

void ChildProcess::endWithUs(QProcess& process, std::function<void()> inChild) {
    const pid_t parent = ::getpid();
    process.setChildProcessModifier([parent, inChild = std::move(inChild)] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Had we ended before the signal was asked for, nobody would send it any more.
        if (::getppid() != parent)
            ::_exit(127);
        if (inChild)
            inChild();
    });
}
