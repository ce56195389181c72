#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// Keeps very long texts away from Qt's editor, which lays out all of a text at once and takes seconds over a
/// megabyte.
class LongText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE static bool isLong(const QString& text) { return text.size() > 100'000; }
    /// A text in pieces that are each quick to lay out, cut at line feeds where it has any.
    Q_INVOKABLE static QStringList pieces(const QString& text);
    /// What pasting over a range would make of a text.
    Q_INVOKABLE static QString pasted(const QString& text, int from, int to);
};
