/*
 * Lists clips by the start of their text and their age, with the first clip alone as a headline at
 * the small size.
 */
#include "core/Text.h"
#include "tools/clipboard/ClipboardTool.h"
#include "tools/home/Widgets.h"

using namespace WidgetContent;

namespace {

/// Without reading the rest of what may be megabytes.
QString firstLine(const QString& text) {
    // Counted in UTF-16 units; a first line longer than this is cut off here.
    constexpr qsizetype mostUnits = 2000;
    // Leading line breaks are skipped, so "\n\nHello\nyou" gives "Hello", and text of nothing but
    // breaks gives an empty string.
    const auto start = std::ranges::find_if_not(text, Text::isLineBreak) - text.begin();
    return Text::trimSpaces(Text::lines(QStringView(text).mid(start, mostUnits)).value(0));
}

} // namespace

QVariantMap ClipboardWidget::content(const ClipboardTool& clipboard, WidgetSize size, const QDateTime& now) {
    const auto age = [&](const ClipboardTool::Clip& clip) {
        return Dates::relative(clip.date, now, Dates::Units::brief);
    };
    const QList<ClipboardTool::Clip>& clips = clipboard.clips();
    if (clips.isEmpty())
        return empty("Nothing copied yet", "Text you copy shows up here.");
    if (size == WidgetSize::small)
        return headline(firstLine(clips.first().text), "Copied " + age(clips.first()), false);

    QList<QVariantMap> rows;
    for (const ClipboardTool::Clip& clip : limited(clips, size, 2, 5))
        rows << line(firstLine(clip.text), age(clip));
    return list(rows, 4);
}
