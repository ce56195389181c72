/*
 * Turns lsof's text table into one entry per process and port: the heading goes, short or
 * malformed lines are passed over, the first of several equal ids is kept, and the rest is sorted.
 */
#include "tools/developer/Listener.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

QList<Listener> parseListeners(const QString& listing) {
    constexpr qsizetype leastFields = 9;
    QList<Listener> listeners;
    QSet<QString> seen;
    for (const QString& line : listing.split(u'\n', Qt::SkipEmptyParts).mid(1)) {
        QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
        if (fields.size() < leastFields)
            continue;
        bool hasPID = false;
        const qint32 pid = fields[1].toInt(&hasPID);
        // The port follows the last colon: both *:8080 and [::1]:8080 give 8080.
        const QStringList address = fields[fields.size() - 2].split(u':', Qt::SkipEmptyParts);
        if (!hasPID || address.isEmpty())
            continue;

        const Listener listener{address.last(), fields[0].replace("\\x20", " "), pid};
        // IPv4 and IPv6 each have a line.
        if (!seen.contains(listener.id()))
            listeners << listener;
        seen << listener.id();
    }
    // As numbers, since as text 443 would come before 80.
    std::ranges::stable_sort(listeners, {}, [](const Listener& each) { return each.port.toLongLong(); });
    return listeners;
}
