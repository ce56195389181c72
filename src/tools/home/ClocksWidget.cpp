/*
 * Shows the current time in the chosen zones, with the first one alone as a headline at the small
 * size and rows at the others.
 */
#include "tools/home/Widgets.h"
#include "tools/time/TimeTool.h"
#include "tools/time/WorldClocks.h"

using namespace WidgetContent;

QVariantMap ClocksWidget::content(const TimeTool& time, WidgetSize size, const QDateTime& now) {
    const auto clockTime = [&](const QString& zone) {
        // A default-constructed `QTimeZone` is invalid; it stands for an ID without a zone, not
        // for local time or UTC.
        return Dates::shortTime(now, WorldClocks::zone(zone).value_or(QTimeZone()));
    };
    const QStringList& zones = time.clockIDs();
    if (zones.isEmpty())
        return empty("No clocks", "Add cities in Clocks.");
    if (size == WidgetSize::small)
        return headline(clockTime(zones.first()), WorldClocks::placeName(zones.first()));

    QList<QVariantMap> rows;
    for (const QString& zone : limited(zones, size, 2, 4))
        rows << line(WorldClocks::placeName(zone), clockTime(zone));
    return list(rows, 4);
}
