/*
 * Lists the shelf's files from the end of its list backwards: a count and one name when small,
 * otherwise up to two or five file rows under the count.
 */
#include "core/Numbers.h"
#include "tools/home/Widgets.h"
#include "tools/shelf/ShelfTool.h"

#include <QFileInfo>

using namespace WidgetContent;

QVariantMap ShelfWidget::content(const ShelfTool& shelf, WidgetSize size) {
    // Both iterators must come from one list, so this relies on `files()` giving a reference and
    // not a fresh copy.
    const QStringList newestFirst(shelf.files().rbegin(), shelf.files().rend());
    if (newestFirst.isEmpty())
        return empty("Shelf is empty", "Drop files on the island to keep them here.");
    const QString count = QString(newestFirst.size() == 1 ? "%1 file" : "%1 files").arg(newestFirst.size());
    if (size == WidgetSize::small)
        return headline(count, QFileInfo(newestFirst.first()).fileName());

    QList<QVariantMap> rows;
    for (const QString& path : limited(newestFirst, size, 2, 5)) {
        const QFileInfo file(path);
        // Folders, empty files and files that have since gone get no size at the right.
        const bool hasSize = file.isFile() && file.size() > 0;
        rows << QVariantMap{{"form", "FileLine"},
                            {"path", path},
                            {"text", oneLine(file.fileName())},
                            {"right", hasSize ? Numbers::byteCount(file.size()) : QString()}};
    }
    return list(rows, 4, count);
}
