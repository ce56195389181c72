/*
 * Shapes the tool's forecast into the maps and lists that a view shows. The cards are worked out
 * afresh at each call from a copy of the forecast, and `changed` tells the view when to ask again.
 * Without a tool or a forecast they are built from a blank one, so their keys stay the same.
 * Charts get shares of a common temperature range instead of degrees, which leaves the view to
 * multiply by its own height.
 */
#include "tools/weather/WeatherPage.h"

#include "kit/KitEngine.h"

#include <algorithm>

namespace {

// In percent: an hour at 39 still counts as no rain in the outlook, while a day's description
// names its chance from 20 on.
constexpr int chanceWorthAnHour = 40, chanceWorthADay = 20;

/// The range of some temperatures, at least one degree long, that charts place them in.
struct Scale {
    // The infinities are the wrong way round on purpose: the first temperature included replaces
    // both.
    double high = -INFINITY;
    double low = INFINITY;

    void include(double top, double bottom) {
        high = qMax(high, top);
        low = qMin(low, bottom);
    }
    // From 14 to 20 degrees, 17 lies at depth 3 / 6 = 0.5. The floor of one degree avoids a
    // division by zero when all are equal and keeps tiny changes from filling the chart.
    double share(double degrees) const { return degrees / qMax(high - low, 1.0); }
    /// 0 at the top and at most 1.
    double depth(double temperature) const { return share(high - temperature); }
};

QVariantMap fact(const QString& title, const QString& value) {
    return {{"title", title}, {"value", value}};
}

} // namespace

void WeatherPage::setTool(WeatherTool* tool) {
    m_tool = tool;
    if (tool)
        connect(tool, &IslandTool::changed, this, &WeatherPage::changed);
    // Sent for a null tool too, so that the view drops the old tool's figures.
    emit changed();
}

WeatherForecast WeatherPage::forecast() const {
    return m_tool ? m_tool->forecast().value_or(WeatherForecast()) : WeatherForecast();
}

WeatherPage::Face WeatherPage::face() const {
    // A search hides a forecast that is already there. `hasCity` has to be false without a tool,
    // as the tool is used right after it.
    if (!hasCity() || m_tool->isSearching())
        return Face::Search;
    return m_tool->forecast() ? Face::Forecast : Face::Waiting;
}

QVariantList WeatherPage::results() const {
    QVariantList rows;
    if (m_tool)
        for (const WeatherCity& city : m_tool->results())
            rows << QVariantMap{{"id", city.id()}, {"name", city.name}, {"region", city.region}};
    return rows;
}

void WeatherPage::chooseResult(int index) {
    // An index left over from a longer list of results does nothing.
    if (index >= 0 && index < m_tool->results().size())
        m_tool->choose(m_tool->results()[index]);
}

QVariantMap WeatherPage::nowCard() const {
    const WeatherForecast now = forecast();
    const auto [text, symbol] = WeatherTool::describe(now.code, now.isDay);
    const QString wind = m_tool ? m_tool->windText(now.wind) : QString();
    return {{"city", hasCity() ? m_tool->city()->name : QString()},
            {"temperature", temp(now.temperature)},
            {"symbol", symbol},
            {"text", text},
            {"summary", m_tool ? m_tool->summary(now) : QString()},
            {"facts", QVariantList{fact("FEELS LIKE", temp(now.feelsLike)),
                                   fact("HUMIDITY", QString::number(now.humidity) + '%'),
                                   fact("WIND", wind + ' ' + WeatherTool::compass(now.windDirection)),
                                   fact("RAIN TODAY", QString::asprintf("%.1f mm", now.rainToday))}}};
}

QVariantMap WeatherPage::sunArc() const {
    const WeatherForecast today = forecast();
    if (!today.sunrise || !today.sunset)
        return {{"isKnown", false}, {"sunrise", ""}, {"sunset", ""}, {"progress", 0}};
    // Negative before sunrise and longer than the day after sunset, hence the clamp below. With
    // the sun up from 6:00 to 18:00, 9:00 gives 10800 / 43200 = 0.25.
    const double elapsed = Dates::secondsBetween(*today.sunrise, KitEngine::of(*this).clock().now());
    const double length = qMax(Dates::secondsBetween(*today.sunrise, *today.sunset), 1.0);
    return {{"isKnown", true},
            {"sunrise", Dates::shortTime(*today.sunrise, today.timeZone)},
            {"sunset", Dates::shortTime(*today.sunset, today.timeZone)},
            {"progress", std::clamp(elapsed / length, 0.0, 1.0)}};
}

QVariantMap WeatherPage::hoursCard() const {
    const WeatherForecast coming = forecast();
    // The range must be complete before any depth is taken from it, so the hours are gone through
    // twice.
    Scale scale;
    for (const auto& hour : coming.hours)
        scale.include(hour.temperature, hour.temperature);

    QVariantList hours;
    QStringList labels;
    for (const auto& hour : coming.hours) {
        // The size before appending is the hour's index, so every second hour is labelled, and
        // label 1 belongs to hour 2.
        const bool isLabelled = hours.size() % 2 == 0;
        if (isLabelled)
            labels << (hours.isEmpty() ? "Now" : coming.hourText(hour));
        hours << QVariantMap{{"depth", scale.depth(hour.temperature)},
                             {"rain", std::clamp(hour.rainChance, 0, 100) / 100.0},
                             {"text", isLabelled ? temp(hour.temperature) : QString()}};
    }

    // Points into `coming`, which therefore has to outlive it.
    const auto* wet = coming.firstWetHour(chanceWorthAnHour);
    const QString outlook =
        wet ? QString::number(wet->rainChance) + "% chance of rain at " + coming.hourText(*wet)
            : "No rain expected";
    return {{"outlook", outlook}, {"hours", hours}, {"labels", labels}};
}

QVariantMap WeatherPage::daysCard() const {
    const WeatherForecast week = forecast();
    Scale scale;
    for (const auto& day : week.days)
        scale.include(day.high, day.low);

    // A selection past the end falls on the last day: 6 among five days becomes 4. An empty week
    // gives -1, which matches no day and leaves the description empty.
    const qsizetype selected = qMin(m_tool ? m_tool->selectedDay() : 0, week.days.size() - 1);
    QString description;
    QVariantList days;
    for (const auto& day : week.days) {
        const auto [text, symbol] = WeatherTool::describe(day.code, true);
        const bool isSelected = days.size() == selected;
        if (isSelected) {
            description = week.weekdayText(day) + ": " + text;
            if (day.rainChance >= chanceWorthADay)
                description += ", " + QString::number(day.rainChance) + "% rain";
        }
        // Midnight serves as the id because a day's index shifts as the week moves on. In a week
        // from 8 to 24 degrees, a day from 10 to 20 has depth 4 / 16 = 0.25 and length 10 / 16 =
        // 0.625. Depth passes 1 only if an answer puts a day's high below the lowest low.
        days << QVariantMap{{"id", day.date.toSecsSinceEpoch()},
                            {"name", days.isEmpty() ? "Tmrw" : Dates::format(day.date, "EEE", week.timeZone)},
                            {"symbol", symbol},
                            {"high", temp(day.high)},
                            {"low", temp(day.low)},
                            {"depth", qMin(scale.depth(day.high), 1.0)},
                            {"length", scale.share(day.high - day.low)},
                            {"isSelected", isSelected}};
    }
    return {{"description", description}, {"days", days}};
}
