/*
 * Turns the recorded week into nested maps of finished texts, colours and sizes for the page.
 * page() settles the selected day and the usual amount, then passes them on to one builder for
 * each card. A filter dims the other kinds in the day's and the week's card, but in the
 * applications' card it decides which rows appear.
 */
#include "tools/screentime/ScreenTimeReadouts.h"

#include "kit/Ink.h"
#include "tools/screentime/ScreenTimeTool.h"

#include <QIcon>

namespace {

using Filter = std::optional<AppKind>;

constexpr auto duration = ScreenTimeTool::duration;
constexpr auto dayLabel = ScreenTimeTool::dayLabel;

// Without a filter each kind keeps its full colour; `dimmed` is the opacity of the kinds that a
// filter leaves out.
QColor colourUnder(Filter filter, AppKind kind, double dimmed) {
    return Ink::alpha(AppKinds::colour(kind), !filter || filter == kind ? 1 : dimmed);
}

QVariantMap comparison(double total, std::optional<double> usual) {
    if (!usual)
        return {{"text", "Your usual day shows after a few days"},
                {"colour", Ink::secondary()},
                {"isKnown", false}};
    // The arrow follows the sign, but the colour changes only beyond an hour: 30 minutes above the
    // usual day read as "more" and still have the colour of talk. An exact match counts as "more",
    // by nothing.
    const double excess = total - *usual;
    const QString text = excess >= 0 ? "↑ %1 more than usual" : "↓ %1 less than usual";
    return {{"text", text.arg(duration(qAbs(excess)))},
            {"colour", AppKinds::colour(excess > 3600 ? AppKind::browse : AppKind::talk)},
            {"isKnown", true}};
}

QVariantMap dayCard(const ScreenDay& day, bool isToday, std::optional<double> usual, Filter filter) {
    QVariantList timeline;
    // Half hours without a kind get an entry too, since the position in the list is all that tells
    // which half hour a colour belongs to.
    for (int slot = 0; slot < ScreenDay::slotCount; ++slot) {
        const auto kind = day.slotKind(slot);
        timeline << (kind ? colourUnder(filter, *kind, 0.25) : Ink::white(0.07));
    }
    return {{"title", isToday ? "TODAY" : "THAT DAY"},
            {"date", dayLabel(day.day, true)},
            {"total", duration(day.total())},
            {"comparison", comparison(day.total(), usual)},
            {"stretch", duration(day.longestStretch)},
            {"unlocks", QString("%1 times").arg(day.unlocks)},
            {"timeline", timeline}};
}

QVariantMap weekCard(const QList<ScreenDay>& week, qsizetype selected, std::optional<double> usual,
                     Filter filter) {
    constexpr double tallestBar = 80;
    // Starting at a minute avoids dividing by zero in an empty week and keeps a few seconds from
    // filling the tallest bar. If the busiest day has 4 hours, a day of 1 hour is 3600 / 14400 *
    // 80 = 20 high.
    double top = 60;
    for (const ScreenDay& day : week)
        top = std::max(top, day.total());

    QVariantList columns;
    for (const ScreenDay& day : week) {
        QVariantList heights, colours;
        for (const AppKind kind : AppKinds::allCases) {
            // Both lists skip an unused kind together, so a height and its colour share an index.
            // The least height of 1 for a piece and of 3 for a column means that the pieces need
            // not add up to the column.
            if (const double seconds = day.seconds(kind); seconds > 0) {
                heights << std::max(1.0, seconds / top * tallestBar);
                colours << colourUnder(filter, kind, 0.2);
            }
        }
        // Until this map is appended, the size of `columns` is the index of the day being built.
        columns << QVariantMap{{"id", columns.size()},
                               {"isSelected", columns.size() == selected},
                               {"spoken", dayLabel(day.day, true) + ", " + duration(day.total())},
                               {"total", duration(day.total())},
                               {"weekday", dayLabel(day.day, false)},
                               {"height", std::max(3.0, day.total() / top * tallestBar)},
                               {"isEmpty", day.total() == 0},
                               {"heights", heights},
                               {"colours", colours}};
    }
    return {{"usual", usual ? "Usual day " + duration(*usual) : QString()}, {"columns", columns}};
}

// A `kind` of none stands for the chip "All". Comparing the two optionals marks it as selected
// when no filter is set.
QVariantMap kindChip(const ScreenDay& day, Filter kind, Filter filter) {
    return {{"id", kind ? Json::nameOf(*kind) : "all"},
            {"text", kind ? AppKinds::title(*kind) + u' ' + duration(day.seconds(*kind))
                          : "All " + duration(day.total())},
            {"colour", kind ? AppKinds::colour(*kind) : Ink::primary()},
            {"isSelected", kind == filter}};
}

QVariantMap appsCard(const ScreenTimeTool& tool, const ScreenDay& day) {
    constexpr qsizetype mostRows = 6;
    QVariantList chips{kindChip(day, std::nullopt, tool.filter())};
    for (const AppKind kind : AppKinds::allCases)
        chips << kindChip(day, kind, tool.filter());

    // Cut after the ranking, so the rows left are the most used ones under the filter.
    const QList<AppUsage> apps = day.ranking(tool.filter()).mid(0, mostRows);
    QVariantList rows;
    // The ranking puts the longest use first, so the first row normally has a share of 1 and 30
    // minutes beside 2 hours have 0.25. The lower bound of 1 second avoids dividing by zero, and
    // first() is reached only when there is a row.
    for (const AppUsage& app : apps)
        rows << QVariantMap{{"id", app.name},
                            {"icon", tool.icon(day, app.name)},
                            {"colour", AppKinds::colour(day.appKinds.value(app.name, AppKind::work))},
                            {"duration", duration(app.seconds)},
                            {"share", app.seconds / std::max(1.0, apps.first().seconds)}};
    return {{"chips", chips}, {"rows", rows}};
}

} // namespace

QVariantMap ScreenTimeReadouts::page(const ScreenTimeTool& tool) {
    const QList<ScreenDay> week = tool.week();
    // The week has to hold at least one day, as the clamp needs a `last` of 0 or more. A selection
    // outside the week moves to its nearest end, and the last day is the one shown as today.
    const qsizetype last = week.size() - 1, index = std::clamp<qsizetype>(tool.selectedDay(), 0, last);
    const auto usual = ScreenTimeTool::usualDay(week);
    return {{"day", dayCard(week[index], index == last, usual, tool.filter())},
            {"week", weekCard(week, index, usual, tool.filter())},
            {"apps", appsCard(tool, week[index])}};
}
