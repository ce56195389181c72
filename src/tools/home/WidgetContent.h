#pragma once

#include "tools/home/HomeLayout.h"

#include <QVariantMap>

/// What a widget shows, put together from the few pieces that all widgets share. A content is a map with the
/// `form` that draws it and the header's `meta`; a row is a map with its own `form`.
namespace WidgetContent {

QVariantMap empty(const QString& title, const QString& hint, const QString& meta = {});
QVariantMap headline(const QString& primary, const QString& secondary, bool large = true);
QVariantMap list(const QList<QVariantMap>& rows, int spacing, const QString& meta = {});

QVariantMap line(const QString& text, const QString& right);
QVariantMap bar(const QString& label, const QString& value, double fraction, const QColor& color,
                int labelWidth);

/// As much of a text from outside as one line could show.
QString oneLine(const QString& text);
/// "59m", "1h 2m".
QString durationText(double seconds);

template <class List>
List limited(const List& items, WidgetSize size, int medium, int large) {
    return items.mid(0, size == WidgetSize::large ? large : medium);
}

} // namespace WidgetContent
