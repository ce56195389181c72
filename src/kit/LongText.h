#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// Keeps from Qt's editor the texts that it would change or take seconds over: it lays out all of a text at
/// once, which takes seconds over a megabyte, and it keeps no carriage return.
class LongText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Whether the editor would take long over the text.
    Q_INVOKABLE static bool isLong(const QString& text) { return text.size() > 100'000; }
    /// Whether the editor shows the text as it is and quickly.
    Q_INVOKABLE static bool fitsEditor(const QString& text);
    /// A text in pieces that are each quick to lay out, cut at line feeds where it has any.
    Q_INVOKABLE static QStringList pieces(const QString& text);
    /// What pasting over a range would make of a text.
    Q_INVOKABLE static QString pasted(const QString& text, const QString& pasted, int from, int to);
};
