/*
 * Links the source and the result folder into a temporary folder, runs commands there one at a
 * time, and moves a finished file out. The constructor prepares the links, `run` may then be
 * called repeatedly, and `deliver` takes a result that a command has left.
 */
#include "core/Workbench.h"

#include "core/ChildProcess.h"
#include "core/FileNames.h"

#include <QDir>
#include <QProcess>

namespace {

constexpr int stopCheckMs = 50;
constexpr qsizetype keptBytes = 1 << 16;

} // namespace

Workbench::Workbench(const QString& source, const QString& resultFolder, std::stop_token stop)
    : m_folder(QDir::tempPath()), m_results(resultFolder), m_stop(std::move(stop)) {
    // The order matters: links are made only once both folders exist, and one failure makes every
    // later `run` return a failed outcome.
    m_isValid = QFileInfo(source).isFile() && m_folder.isValid() && m_results.isValid() &&
                QFile::link(source, path("in")) && QFile::link(m_results.path(), path("out"));
}

Workbench::Outcome Workbench::run(const Command& command) const {
    if (!m_isValid || m_stop.stop_requested())
        return {};
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", m_folder.path());
    environment.insert("LC_ALL", "C");
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(m_folder.path());
    // With the null device, a command that reads its input meets the end at once instead of
    // waiting.
    process.setStandardInputFile(command.input.isEmpty() ? QProcess::nullDevice() : path(command.input));
    if (!command.output.isEmpty())
        process.setStandardOutputFile(path(command.output));
    ChildProcess::endWithUs(process);
    process.start(command.program, command.arguments);
    if (!process.waitForStarted(-1))
        return {};

    Outcome outcome;
    while (process.state() != QProcess::NotRunning) {
        // The token is polled, so a stop request takes effect within about one wait of
        // `stopCheckMs`.
        if (m_stop.stop_requested())
            process.kill();
        process.waitForFinished(stopCheckMs);
        while (command.onLine && process.canReadLine())
            command.onLine(process.readLine().trimmed());
        // Output keeps its first 65536 bytes and errors their last. Draining both in each round
        // keeps a talkative command from filling memory.
        if (!command.onLine && command.output.isEmpty())
            outcome.output = (outcome.output + process.readAllStandardOutput()).left(keptBytes);
        outcome.errors = (outcome.errors + process.readAllStandardError()).right(keptBytes);
    }
    // A killed process does not count as a normal exit, so the exit code alone would not be
    // enough.
    outcome.succeeded = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return outcome;
}

std::optional<QString> Workbench::deliver(const QString& name, const QString& wanted) const {
    // The size is also 0 for a file that does not exist, so one test covers both cases.
    if (QFileInfo(path(name)).size() == 0)
        return std::nullopt;
    return FileNames::place(path(name), wanted);
}
