#pragma once

#include <QProcess>
#include <QStandardPaths>

namespace Detached {

/// Starts an installed program that lives on by itself and shares no stream with us. False when it can't be.
inline bool start(const QString& name, const QStringList& arguments) {
    QProcess process;
    process.setProgram(QStandardPaths::findExecutable(name));
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return !process.program().isEmpty() && process.startDetached();
}

} // namespace Detached
