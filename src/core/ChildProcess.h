#pragma once

#include <QProcess>

#include <functional>

/// Programs that we start and that must not outlive us, however we end.
namespace ChildProcess {

/// Has the kernel end the program that `process` starts as soon as the thread that starts it ends, also when
/// this program is killed outright. `inChild` runs in the child before the program, so it may only make calls
/// that are safe between fork and exec.
void endWithUs(QProcess& process, std::function<void()> inChild = {});

} // namespace ChildProcess
