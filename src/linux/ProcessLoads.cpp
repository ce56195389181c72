/*
 * Estimates processor load by reading the tick counters of the processes twice, about half a
 * second apart. The growth of each process is charged to the nearest requested process among
 * itself and its ancestors, and is dropped where there is none. A requested process found by the
 * second reading gets an entry even when it was idle.
 */
#include "linux/ProcessLoads.h"

#include "linux/KernelFiles.h"

#include <QElapsedTimer>
#include <QThread>

#include <unistd.h>

namespace {

struct Process {
    qint32 parent = 0;
    qint64 ticks = 0;
};

QHash<qint32, Process> readProcesses(const QString& procfs) {
    // Counted from the end of the name, which may itself hold spaces and brackets.
    constexpr int parentField = 1, userField = 11, systemField = 12;
    QHash<qint32, Process> processes;
    for (const QString& folder : KernelFiles::folders(procfs, "[1-9]*")) {
        const QByteArray line = KernelFiles::read(folder + "stat");
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        // A line with too few fields is left out, since the indexing below needs them.
        if (fields.size() > systemField)
            processes[line.left(line.indexOf(' ')).toInt()] = {fields[parentField].toInt(),
                                                               fields[userField].toLongLong() +
                                                                   fields[systemField].toLongLong()};
    }
    return processes;
}

} // namespace

QHash<qint32, double> ProcessLoads::measure(const QString& procfs, const QList<qint32>& processIDs) {
    QElapsedTimer timer;
    timer.start();
    const QHash<qint32, Process> before = readProcesses(procfs);
    QThread::msleep(500);
    // The time is measured, as the sleep may overrun. At 100 ticks a second and 500 ms, one tick
    // is worth 100 / (0.5 * 100) = 2 percent.
    const double percentPerTick = 100 / (double(timer.elapsed()) / 1000 * double(::sysconf(_SC_CLK_TCK)));
    const QHash<qint32, Process> after = readProcesses(procfs);

    QHash<qint32, double> loads;
    for (const auto& [id, process] : after.asKeyValueRange()) {
        // The readings are no snapshot, so a reused number can close a loop of parents.
        qint32 owner = id;
        // An unknown parent reads as 0, which ends the walk.
        for (qsizetype steps = after.size(); steps > 0 && owner != 0 && !processIDs.contains(owner); --steps)
            owner = after.value(owner).parent;
        // A process that is new since the first reading counts from 0; a reused number with fewer
        // ticks than before adds nothing.
        if (processIDs.contains(owner))
            loads[owner] +=
                double(std::max<qint64>(0, process.ticks - before.value(id).ticks)) * percentPerTick;
    }
    return loads;
}
