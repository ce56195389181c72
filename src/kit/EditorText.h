#pragma once

#include <QQuickTextDocument>
#include <QTextDocument>

/// Reads an editor's text. Its own `text` property turns every no-break space into a plain one.
class EditorText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE static QString of(QQuickTextDocument* editor) {
        QString text = editor->textDocument()->toRawText();
        return text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    }
};
