#pragma once

#include <QStringList>

#include <QCoroTask>

/// Runs a program and collects what it prints.
namespace Shell {

struct Result {
    /// Standard output and standard error as one text, or why the program could not be launched.
    QString output;
    bool succeeded = false;
};

/// Runs `program` (a path, or a name to look up) with an empty standard input, and waits until it and its
/// children have closed their output. Only the last `keptBytes` of the output are held.
QCoro::Task<Result> run(QString program, QStringList arguments, QString folder = {},
                        qsizetype keptBytes = 16 << 20);

} // namespace Shell
