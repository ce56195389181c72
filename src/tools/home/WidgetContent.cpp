/*
 * Builds the maps that the widgets return, each with a `form` that names what draws it. Most text
 * passes through `oneLine` here, so callers can hand over raw titles; `meta`, hints and the values
 * at the right are taken as they are.
 */
#include "tools/home/WidgetContent.h"

#include "core/Numbers.h"
#include "core/Text.h"

namespace WidgetContent {

QVariantMap empty(const QString& title, const QString& hint, const QString& meta) {
    return {{"form", "WidgetEmpty"}, {"meta", meta}, {"title", title}, {"hint", hint}};
}

QVariantMap headline(const QString& primary, const QString& secondary, bool large) {
    return {{"form", "WidgetHeadline"},
            {"primary", oneLine(primary)},
            {"secondary", oneLine(secondary)},
            {"large", large}};
}

QVariantMap list(const QList<QVariantMap>& rows, int spacing, const QString& meta) {
    QVariantList numbered;
    for (QVariantMap row : rows) {
        row["id"] = row["form"].toString() + QString::number(numbered.size());
        numbered << row;
    }
    return {{"form", "WidgetList"}, {"meta", meta}, {"rows", numbered}, {"spacing", spacing}};
}

QVariantMap line(const QString& text, const QString& right) {
    return {{"form", "WidgetLine"}, {"text", oneLine(text)}, {"right", right}};
}

QVariantMap bar(const QString& label, const QString& value, double fraction, const QColor& color,
                int labelWidth) {
    // A negative fraction or a NaN, as from 0 / 0, becomes 0. There is no upper limit.
    return {{"form", "WidgetBar"}, {"label", oneLine(label)},
            {"value", value},      {"fraction", fraction > 0 ? fraction : 0},
            {"color", color},      {"labelWidth", labelWidth}};
}

QString oneLine(const QString& text) {
    // Cut before the split into lines, so a huge text costs no more than a short one.
    constexpr int mostUnits = 1000;
    return Text::lines(QStringView(text).left(mostUnits)).join(u' ');
}

QString durationText(double seconds) {
    // Part minutes are dropped: 3599 s give "59m" and 3720 s "1h 2m".
    const qint64 minutes = Numbers::truncated(seconds / 60);
    return minutes > 59 ? QString("%1h %2m").arg(minutes / 60).arg(minutes % 60)
                        : QString("%1m").arg(minutes);
}

} // namespace WidgetContent
