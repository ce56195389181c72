/*
 * Turns the forecast into a headline with a symbol when small, and otherwise into a
 * `WeatherOutlook`, with up to four days when large. Without a forecast it tells a city still
 * waiting for one from no city at all.
 */
#include "tools/home/Widgets.h"
#include "tools/weather/WeatherTool.h"

using namespace WidgetContent;

QVariantMap WeatherWidget::content(const WeatherTool& tool, WidgetSize size) {
    const QString city = tool.city() ? oneLine(tool.city()->name) : QString();
    // The small size names the city beside the condition, so its header goes without.
    const QString meta = size == WidgetSize::small ? QString() : city;
    if (!tool.forecast())
        return tool.city() ? empty("Getting the forecast…", tool.problem().value_or("One moment."), meta)
                           : empty("No city yet", "Open Weather and search for your city.");

    const WeatherTool::Forecast& forecast = *tool.forecast();
    const auto condition = WeatherTool::describe(forecast.code, forecast.isDay);
    const QString temperature = tool.temp(forecast.temperature);
    if (size == WidgetSize::small) {
        QVariantMap content = headline(temperature, condition.text + " · " + city);
        content["symbol"] = condition.symbol;
        return content;
    }

    QList<QVariantMap> days;
    // Small has returned by now, so the 0 means that medium gets no day rows. Weekdays are named
    // in the forecast's time zone, which may be on another date than the user's.
    for (const WeatherTool::Day& day : limited(forecast.days, size, 0, 4))
        days << line(Dates::format(day.date, "EEE", forecast.timeZone) + " · " +
                         WeatherTool::describe(day.code, true).text,
                     tool.temp(day.high) + " / " + tool.temp(day.low));
    QVariantMap content = list(days, 3, meta);
    // Replaces the `form` that `list` set, and keeps its `rows`, `spacing` and `meta`.
    content.insert({{"form", "WeatherOutlook"},
                    {"symbol", condition.symbol},
                    {"primary", temperature + " · " + condition.text},
                    {"secondary", tool.summary(forecast)}});
    return content;
}
