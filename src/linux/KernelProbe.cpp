/*
 * Answers questions about the system from procfs and sysfs, plus statvfs for the disk. Paths are
 * built on m_root, so an empty root means the real system and another one a tree laid out alike.
 * Each call reads afresh and keeps nothing; tick and byte counts are returned as running totals.
 * Power supplies and process loads are delegated, the latter to a worker thread.
 */
#include "linux/KernelProbe.h"

#include "linux/KernelFiles.h"
#include "linux/PowerSupplies.h"
#include "linux/ProcessLoads.h"

#include <QtConcurrentRun>

#include <QCoroFuture>

#include <sys/statvfs.h>

namespace {

using ThermalState = SystemProbe::ThermalState;

QList<QByteArray> words(const QByteArray& line) {
    // Runs of spaces count as one. Empty input still gives one empty word, so first() on the
    // result is valid.
    return line.simplified().split(' ');
}

/// By how near the zone is to the temperatures at which the kernel slows the machine down or shuts it off.
std::optional<ThermalState> stateOfZone(const QString& zone) {
    // The kernel gives these temperatures in thousandths of a degree.
    constexpr qint64 degree = 1000;
    std::optional<qint64> throttling, shutdown;
    for (int i = 0;; ++i) {
        const QString trip = zone + "trip_point_" + QString::number(i);
        const QByteArray type = KernelFiles::read(trip + "_type");
        if (type.isEmpty())
            break;
        // Types other than "passive" land in the shutdown limit, except "active", which the next
        // condition drops. The lowest trip point of each kind wins, and an unreadable one fails
        // the comparison with 0.
        auto& limit = type == "passive" ? throttling : shutdown;
        if (const auto at = KernelFiles::number(trip + "_temp"); at > 0 && type != "active")
            limit = std::min(*at, limit.value_or(*at));
    }
    const auto temperature = throttling || shutdown ? KernelFiles::number(zone + "temp") : std::nullopt;
    if (!temperature)
        return std::nullopt;
    if (shutdown && *temperature >= *shutdown - 5 * degree)
        return ThermalState::critical;
    // With throttling at 95 degrees and shutdown at 105, the state is fair from 80, serious from
    // 95 and critical from 100. With shutdown at 105 alone, hot is 90, so fair starts at 75. One
    // of the two limits is set by now, or the function would have returned above.
    const qint64 hot = throttling ? *throttling : *shutdown - 15 * degree;
    if (*temperature >= hot)
        return ThermalState::serious;
    return *temperature >= hot - 15 * degree ? ThermalState::fair : ThermalState::nominal;
}

} // namespace

QList<SystemProbe::PowerSource> KernelProbe::powerSources() const {
    return PowerSupplies::sources(m_root + "/sys/class/power_supply");
}

SystemProbe::BatteryWear KernelProbe::batteryWear() const {
    return PowerSupplies::wear(m_root + "/sys/class/power_supply");
}

std::optional<SystemProbe::ProcessorTicks> KernelProbe::processorTicks() const {
    // Column 0 is the label "cpu", and the first line sums up all processors.
    enum Column { user = 1, nice, system, idle, waiting, interrupts, softInterrupts, stolen };
    const QByteArray stat = KernelFiles::read(m_root + "/proc/stat");
    const QList<QByteArray> columns = words(stat.left(stat.indexOf('\n')));
    if (columns.size() <= idle)
        return std::nullopt;
    // Columns missing after idle read as 0. A line "cpu 100 5 40 800 20 3 2 0" gives user 100,
    // system 45, idle 820 and nice 5.
    const auto at = [&](Column column) { return columns.value(column).toDouble(); };
    return ProcessorTicks{.user = at(user),
                          .system = at(system) + at(interrupts) + at(softInterrupts) + at(stolen),
                          .idle = at(idle) + at(waiting),
                          .nice = at(nice)};
}

std::optional<SystemProbe::Memory> KernelProbe::memory() const {
    const QList<QByteArray> all = words(KernelFiles::read(m_root + "/proc/meminfo"));
    const qsizetype total = all.indexOf("MemTotal:"), available = all.indexOf("MemAvailable:");
    if (total < 0 || available < 0)
        return std::nullopt;
    // The file counts in units of 1024 bytes, and the number is the word after its label.
    const auto bytesAfter = [&](qsizetype name) { return all.value(name + 1).toDouble() * 1024; };
    return Memory{bytesAfter(total) - bytesAfter(available), bytesAfter(total)};
}

// What passes a tunnel or a bridge also passes the hardware. A container has none, only its end of a link.
QHash<QString, SystemProbe::InterfaceBytes> KernelProbe::interfaces() const {
    constexpr int receivedColumn = 0, sentColumn = 8;
    QHash<QString, InterfaceBytes> hardware, links;
    for (const QByteArray& line : KernelFiles::read(m_root + "/proc/net/dev").split('\n')) {
        const qsizetype colon = line.indexOf(':');
        const QList<QByteArray> columns = words(line.mid(colon + 1));
        // The heading lines have no colon and are dropped here.
        if (colon < 0 || columns.size() <= sentColumn)
            continue;
        const QString name = QString::fromUtf8(line.left(colon).trimmed());
        const QString folder = m_root + "/sys/class/net/" + name;
        // Cut to 32 bits, so a count of 4294967301 becomes 5.
        const InterfaceBytes bytes{quint32(columns[receivedColumn].toULongLong()),
                                   quint32(columns[sentColumn].toULongLong())};
        // An adapter that is plugged in again counts from 0, which under its old key would pass for a wrap.
        const QString key = name + u'#' + KernelFiles::read(folder + "/ifindex");
        if (QFile::exists(folder + "/device"))
            hardware[key] = bytes;
        else if (!QFile::exists(folder + "/bridge") && !QFile::exists(folder + "/tun_flags"))
            links[key] = bytes;
    }
    return hardware.isEmpty() ? links : hardware;
}

std::optional<SystemProbe::Disk> KernelProbe::disk() const {
    struct statvfs volume;
    if (::statvfs(QFile::encodeName(m_root + u'/').constData(), &volume) != 0)
        return std::nullopt;
    // Counts free blocks open to ordinary users, without those reserved for root.
    return Disk{qint64(volume.f_bavail * volume.f_frsize), qint64(volume.f_blocks * volume.f_frsize)};
}

ThermalState KernelProbe::thermalState() const {
    std::optional<ThermalState> worst;
    // An empty optional is less than any state, so a zone without usable limits never hides
    // another's result.
    for (const QString& zone : KernelFiles::folders(m_root + "/sys/class/thermal", "thermal_zone*"))
        worst = std::max(worst, stateOfZone(zone));
    return worst.value_or(ThermalState::unknown);
}

double KernelProbe::uptimeSeconds() const {
    return words(KernelFiles::read(m_root + "/proc/uptime")).first().toDouble();
}

QCoro::Task<QHash<qint32, double>> KernelProbe::processLoads(QList<qint32> processIDs) const {
    // The task gets its own copies of the path and the list, so it doesn't touch this object while
    // it runs.
    const auto measuring = QtConcurrent::run(ProcessLoads::measure, m_root + "/proc", processIDs);
    co_return co_await measuring;
}
