/*
 * Gathers what is coming from the focus timer, the countdown timers, the dated countdowns and the
 * school deadlines into items of a title and a time. An engine that is missing adds nothing. The
 * small size shows the first item alone, the others a list.
 */
#include "core/Numbers.h"
#include "tools/focus/FocusTimerTool.h"
#include "tools/home/Widgets.h"
#include "tools/school/SchoolTool.h"
#include "tools/time/TimeTool.h"

using namespace WidgetContent;

namespace {

struct Item {
    QString title;
    QString detail;
};

QList<Item> focusItems(const FocusTimerTool* focus) {
    // A stopped session counts as paused only when more than a second of it has gone: of 1500 s,
    // 1498 left is shown and 1499.5 is not.
    if (!focus || !(focus->isRunning() || focus->remaining() < focus->length(focus->phase()) - 1))
        return {};
    return {{focus->isResting() ? "Break" : "Focus",
             focus->remainingText() + (focus->isRunning() ? " left" : " paused")}};
}

QList<Item> timerItems(const TimeTool* time, const QDateTime& now) {
    QList<Item> items;
    for (const auto& timer : time ? time->timers() : QList<TimeTool::CountdownTimer>())
        if (!timer.hasEnded())
            items << Item{timer.label.isEmpty() ? "Timer" : timer.label,
                          clockText(timer.remaining(now)) + (timer.isRunning() ? "" : " paused")};
    return items;
}

// Countdowns and unfinished deadlines are merged before sorting, so the two kinds mix by date.
QList<Item> datedItems(const HomeEngines& engines, const QDateTime& now) {
    using Dated = std::pair<QDateTime, QString>;
    QList<Dated> dated;
    if (engines.time)
        for (const auto& countdown : engines.time->countdowns())
            dated.emplace_back(countdown.date, countdown.title);
    if (engines.school)
        for (const auto& deadline : engines.school->deadlines())
            if (!deadline.done)
                dated.emplace_back(deadline.due, deadline.title);
    // Compares dates only; on a tie the countdown stays ahead of the deadline.
    std::ranges::stable_sort(dated, {}, &Dated::first);

    QList<Item> items;
    // What is due now or already past is dropped, so `relative` gets a later date from here.
    for (const auto& [date, title] : dated)
        if (date > now)
            items << Item{title, UpNextWidget::relative(date, now)};
    return items;
}

} // namespace

QString UpNextWidget::relative(const QDateTime& date, const QDateTime& now) {
    // Days are full spans of 24 hours, not calendar days: 47 hours give "in 1 day". Below that, 45
    // s give "in 1 min" and 7200 s "in 2h 0m"; from seven days on the date itself is written.
    const qint64 seconds = now.secsTo(date), days = seconds / 86400;
    if (seconds < 3600)
        return QString("in %1 min").arg(qMax<qint64>(seconds / 60, 1));
    if (days == 0)
        return "in " + durationText(double(seconds));
    if (days > 6)
        return Dates::format(date, "d MMM");
    return QString(days == 1 ? "in %1 day" : "in %1 days").arg(days);
}

QVariantMap UpNextWidget::content(const HomeEngines& engines, WidgetSize size, const QDateTime& now) {
    // The order is the priority: a focus session comes before a timer, and both before anything
    // dated, however near.
    const QList<Item> items =
        focusItems(engines.focus) + timerItems(engines.time, now) + datedItems(engines, now);
    if (items.isEmpty())
        return empty("Nothing coming up", "Start a focus session, a timer or a countdown.");
    if (size == WidgetSize::small)
        return headline(items.first().detail, items.first().title);

    QList<QVariantMap> rows;
    for (const Item& item : limited(items, size, 2, 5))
        rows << line(item.title, item.detail);
    // Counts all items, also those that `limited` cut off.
    return list(rows, 4, QString("%1 coming up").arg(items.size()));
}
