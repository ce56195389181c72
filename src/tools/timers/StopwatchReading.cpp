#include "tools/timers/StopwatchReading.h"

#include "core/Numbers.h"

QString StopwatchReading::text(double seconds) {
    // Cut, never rounded. The marks are seconds since 2001, so their difference may fall a ten-millionth of a
    // second short of its tenth: whole microseconds absorb that and nothing more.
    const qint64 tenths = std::max<qint64>(0, Numbers::rounded(seconds * 1'000'000)) / 100'000;
    return QString::asprintf("%lld:%02lld.%lld", tenths / 600, tenths / 10 % 60, tenths % 10);
}

QString StopwatchReading::compactText() const {
    return clockText(elapsed());
}

QList<double> StopwatchReading::lapShares() const {
    const double total = elapsed();
    QList<double> shares = laps();
    for (double& mark : shares)
        mark = total > 0 ? std::min(mark / total, 1.0) : 0;
    return shares;
}

QString StopwatchReading::countText() const {
    const int count = lapCount();
    return count == 0 ? QString() : QString(count == 1 ? "%1 lap" : "%1 laps").arg(count);
}

QString StopwatchReading::summary() const {
    if (lapCount() > 0)
        return "Fastest " + text(std::ranges::min(lapLengths()));
    return tool() && tool()->stopwatchRunning() ? "Tap Lap to mark a split" : "Laps appear here";
}

QString StopwatchReading::lastLapText() const {
    return lapCount() > 0 ? "Last " + text(lapLengths().constFirst()) : QString();
}

QList<double> StopwatchReading::lapLengths() const {
    QList<double> lengths = laps();
    for (qsizetype i = 0; i + 1 < lengths.size(); ++i)
        lengths[i] -= lengths[i + 1];
    return lengths;
}
