#include "linux/LsofPorts.h"

#include "core/Shell.h"

#include <QFile>

#include <csignal>

QCoro::Task<QString> LsofPorts::listing() {
    // Without "+c 0" names are cut to nine characters.
    const QStringList arguments{"-nP", "-iTCP", "-sTCP:LISTEN", "+c", "0", "-w"};
    const Shell::Result result = co_await Shell::run("lsof", arguments);
    co_return result.output;
}

QString LsofPorts::fullName(qint32 pid, const QString& listedName) const {
    constexpr qsizetype kernelNameBytes = 15;
    QFile commandLine(QString("/proc/%1/cmdline").arg(pid));
    if (listedName.toUtf8().size() < kernelNameBytes || !commandLine.open(QIODevice::ReadOnly))
        return listedName;
    // A script is named after its file, which follows the interpreter.
    for (const QByteArray& word : commandLine.read(4096).split('\0'))
        if (const QString name = QFile::decodeName(word).section(u'/', -1); name.startsWith(listedName))
            return name;
    return listedName;
}

void LsofPorts::terminate(qint32 pid) {
    // Zero and negative ids stand for whole groups of processes.
    if (pid > 0)
        ::kill(pid, SIGTERM);
}
