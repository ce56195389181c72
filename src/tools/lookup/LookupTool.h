#pragma once

#include "framework/IslandTool.h"

#include <QCoroTask>

class Dictionary;
class Pasteboard;

/// The engine behind Dictionary and Calculator. It stores nothing.
class LookupTool : public IslandTool {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tools come from the catalogue")
    Q_PROPERTY(QString word READ word WRITE setWord NOTIFY wordChanged)
    /// Empty for none.
    Q_PROPERTY(QString definitionText READ definitionText NOTIFY definitionChanged)
    /// Asked again at each lookup, since a viewer may be installed meanwhile.
    Q_PROPERTY(bool canOpenInDictionary READ canOpenInDictionary NOTIFY definitionChanged)
    Q_PROPERTY(QString expression READ expression WRITE setExpression NOTIFY expressionChanged)
    Q_PROPERTY(QString example READ example CONSTANT)
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY expressionChanged)
    Q_PROPERTY(QString answerText READ answerText NOTIFY expressionChanged)
    Q_PROPERTY(QStringList history READ history NOTIFY historyChanged)

public:
    LookupTool(Dictionary& dictionary, Pasteboard& pasteboard);

    const QString& word() const { return m_word; }
    void setWord(const QString& word);
    /// What the last lookup found, or the message that it found nothing.
    const std::optional<QString>& definition() const { return m_definition; }
    QString definitionText() const { return m_definition.value_or(QString()); }
    Q_INVOKABLE void define();
    bool canOpenInDictionary() const;
    Q_INVOKABLE void openInDictionary();

    const QString& expression() const { return m_expression; }
    void setExpression(const QString& expression);
    QString example() const;
    std::optional<QString> result() const;
    bool hasResult() const { return result().has_value(); }
    QString answerText() const;
    /// The kept answers, newest first.
    const QStringList& history() const { return m_history; }
    /// Copies the result, if there is one, and adds it to the history.
    Q_INVOKABLE void keepResult();

signals:
    void wordChanged();
    void definitionChanged();
    void expressionChanged();
    void historyChanged();

private:
    QCoro::Task<> lookUp(QString word);

    Dictionary& m_dictionary;
    Pasteboard& m_pasteboard;

    QString m_word;
    std::optional<QString> m_definition;
    /// Counts the lookups, so that a slow one cannot replace the answer to a later one.
    int m_lookups = 0;
    QString m_expression;
    QStringList m_history;
};
