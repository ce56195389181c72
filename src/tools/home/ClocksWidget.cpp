#include "tools/home/Widgets.h"
#include "tools/time/TimeTool.h"

using namespace WidgetContent;

QVariantMap ClocksWidget::content(const TimeTool& time, WidgetSize size, const QDateTime& now) {
    const auto city = [](const QString& zone) {
        const QStringList pieces = zone.split(u'/', Qt::SkipEmptyParts);
        return pieces.value(pieces.size() - 1, zone).replace(u'_', u' ');
    };
    const auto clockTime = [&](const QString& zone) {
        return Dates::shortTime(now, QTimeZone(zone.toUtf8()));
    };
    const QStringList& zones = time.clockIDs();
    if (zones.isEmpty())
        return empty("No clocks", "Add cities in Clocks.");
    if (size == WidgetSize::small)
        return headline(clockTime(zones.first()), city(zones.first()));

    QList<QVariantMap> rows;
    for (const QString& zone : limited(zones, size, 2, 4))
        rows << line(city(zone), clockTime(zone));
    return list(rows, 4);
}
