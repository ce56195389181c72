/*
 * Holds the state behind the dictionary and the calculator. Setters store and signal a changed
 * value; a definition is fetched only on `define` and arrives later, while the calculator's result
 * is worked out anew from the expression at each call. `keepResult` copies that result and adds it
 * to the history.
 */
#include "tools/lookup/LookupTool.h"

#include "core/Assign.h"
#include "core/Text.h"
#include "platform/Dictionary.h"
#include "platform/Pasteboard.h"
#include "tools/lookup/Calculator.h"

#include <QPointer>

namespace {

constexpr qsizetype keptAnswers = 6;

} // namespace

LookupTool::LookupTool(Dictionary& dictionary, Pasteboard& pasteboard)
    : IslandTool("lookup", "Lookup", "character.book.closed", "Other"),
      m_dictionary(dictionary),
      m_pasteboard(pasteboard) {
    // Each specific signal is also passed on as `changed`, for listeners that know only
    // `IslandTool`.
    for (const auto signal : {&LookupTool::wordChanged, &LookupTool::definitionChanged,
                              &LookupTool::expressionChanged, &LookupTool::historyChanged})
        connect(this, signal, this, &IslandTool::changed);
}

void LookupTool::setWord(const QString& word) {
    if (assign(m_word, word))
        emit wordChanged();
}

void LookupTool::define() {
    lookUp(Text::trimSpacesAndBreaks(m_word));
}

// Takes the word by value, because the coroutine still needs it after the caller's temporary is
// gone.
QCoro::Task<> LookupTool::lookUp(QString word) {
    // Numbers the lookups so that a late answer can't replace a newer one: if "cat" is 1 and "dog"
    // 2, the answer for "cat" finds 2 and is dropped. An empty word counts too, so it clears the
    // definition and outdates a pending lookup.
    const int lookup = ++m_lookups;
    std::optional<QString> text;
    if (!word.isEmpty()) {
        // The tool may be destroyed during the wait, so this is tested before any member is read.
        const QPointer alive(this);
        text = co_await m_dictionary.definition(word);
        if (!alive || lookup != m_lookups)
            co_return;
        text = text.value_or("No definition found for “" + word + "”.");
    }
    if (assign(m_definition, text))
        emit definitionChanged();
}

bool LookupTool::canOpenInDictionary() const {
    return m_dictionary.hasViewer();
}

void LookupTool::openInDictionary() {
    m_dictionary.show(Text::trimSpacesAndBreaks(m_word));
}

void LookupTool::setExpression(const QString& expression) {
    if (assign(m_expression, expression))
        emit expressionChanged();
}

QString LookupTool::example() const {
    return Calculator::example();
}

std::optional<QString> LookupTool::result() const {
    const std::optional<double> value = Calculator::evaluate(m_expression);
    return value ? std::optional(Calculator::format(*value)) : std::nullopt;
}

QString LookupTool::answerText() const {
    if (const std::optional<QString> answer = result())
        return "= " + *answer;
    // A space while nothing is typed, an ellipsis while the text has no finite value.
    return m_expression.isEmpty() ? " " : "…";
}

void LookupTool::keepResult() {
    const std::optional<QString> answer = result();
    if (!answer)
        return;
    // The pasteboard gets the bare answer, the history the whole equation.
    m_pasteboard.copy(*answer);
    m_history.prepend(m_expression + " = " + *answer);
    // One entry is added at a time, so removing the last, the oldest, is enough to hold the limit.
    if (m_history.size() > keptAnswers)
        m_history.removeLast();
    emit historyChanged();
}
