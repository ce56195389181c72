/*
 * Shows the day's goals and the to-dos as one list, and ticks them by their position in it.
 * `content` and `toggle` both build the list with `rowsOf`, so a position means the same row to
 * both as long as the notes haven't changed in between.
 */
#include "core/Text.h"
#include "tools/home/Widgets.h"
#include "tools/notes/NotesTool.h"

using namespace WidgetContent;

namespace {

struct Row {
    QString text;
    bool done = false;
    /// Set for a goal of the top three; otherwise the row is the to-do `todoID`.
    std::optional<int> topIndex;
    // Null for a goal.
    QUuid todoID;
};

/// The open ones first.
QList<Row> rowsOf(const NotesTool& notes) {
    QList<Row> rows;
    const NotesTool::TopThree& top = notes.top();
    // Blank goals are skipped, yet `topIndex` keeps the place among all goals, which is what
    // `toggleGoal` is given.
    for (int i = 0; i < top.items.size(); ++i)
        if (!Text::trimSpaces(top.items[i]).isEmpty())
            rows << Row{top.items[i], top.done.value(i), i};
    for (const NotesTool::Todo& todo : notes.todos())
        rows << Row{todo.text, todo.done, std::nullopt, todo.id};
    // False sorts before true, and stability keeps goals ahead of to-dos in each half: done goal
    // A, open goal B and open to-do C become B, C, A.
    std::ranges::stable_sort(rows, {}, &Row::done);
    return rows;
}

} // namespace

QVariantMap TodosWidget::content(const NotesTool& notes, WidgetSize size) {
    const QList<Row> all = rowsOf(notes);
    if (all.isEmpty())
        return empty("Nothing to do", "Set your Top 3 for today in To-dos.");
    const QString progress =
        QString("%1 of %2 done").arg(std::ranges::count_if(all, &Row::done)).arg(all.size());
    // With the open rows in front, a done first row means that all are done.
    if (size == WidgetSize::small)
        return headline(progress, all.first().done ? QString("All done") : "Next: " + all.first().text);

    QList<QVariantMap> rows;
    // `position` is the count of rows before this one, so it starts at 0 and matches the index in
    // `all`.
    for (const Row& row : limited(all, size, 2, 5))
        rows << QVariantMap{{"form", "TodoLine"},
                            {"position", rows.size()},
                            {"text", oneLine(row.text)},
                            {"done", row.done},
                            {"right", row.topIndex ? "Top 3" : ""}};
    return list(rows, size == WidgetSize::large ? 2 : 0, progress);
}

void TodosWidget::toggle(NotesTool& notes, int position) {
    const Row row = rowsOf(notes).value(position);
    if (row.topIndex)
        notes.toggleGoal(*row.topIndex);
    else
        notes.toggle(row.todoID);
}
