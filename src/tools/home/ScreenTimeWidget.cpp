/*
 * Shows today's total and, above the small size, a bar for each of the top apps.
 */
#include "tools/home/Widgets.h"
#include "tools/screentime/ScreenTimeTool.h"

using namespace WidgetContent;

QVariantMap ScreenTimeWidget::content(const ScreenTimeTool& tool, WidgetSize size) {
    const double total = tool.today().total();
    if (total <= 0)
        return empty("No screen time yet", "Tavrin counts time in each app today.");
    const QList<AppUsage> apps = tool.topApps();
    // Stands in when there is a total but no app to name.
    const AppUsage busiest = apps.value(0, {"—", 1});
    if (size == WidgetSize::small)
        return headline(durationText(total), "Today · most in " + busiest.name);

    QList<QVariantMap> rows;
    // The first app sets the scale: beside its 3600 s, an app with 1800 s fills half. The floor of
    // one second avoids dividing by zero.
    for (const AppUsage& app : limited(apps, size, 2, 5))
        rows << bar(app.name, durationText(app.seconds), app.seconds / qMax(busiest.seconds, 1.0),
                    WidgetKind::of(HomeWidget::screenTime).color, 120);
    return list(rows, 5, "Today " + durationText(total));
}
