#include "tools/lookup/Calculator.h"

#include "core/Numbers.h"
#include "tools/lookup/ExpressionParser.h"

#include <cmath>

namespace {

/// The locale's grouping mark and what a user types for it: either fixed space, narrow or wide, or either
/// apostrophe.
QStringList typedForms(const QString& mark) {
    for (const QStringList& alike : {QStringList{"\u00a0", "\u202f"}, QStringList{"\u2019", "'"}})
        if (alike.contains(mark))
            return alike;
    return {mark};
}

/// The text with its numbers written as the parser reads them: with no grouping, a point before the fraction
/// and a plain minus, which some locales write after a mark of direction. A comma groups wherever it is no
/// decimal mark, and the parser drops it itself.
QString withPlainNumbers(QString text, const Numbers::Marks& marks) {
    if (marks.grouping != u"," && marks.grouping != marks.decimal)
        for (const QString& mark : typedForms(marks.grouping))
            text.remove(mark);
    if (marks.decimal != u".")
        text.replace(marks.decimal, ".");
    return marks.minus == u"-" ? text : text.replace(marks.minus, "-");
}

} // namespace

std::optional<double> Calculator::evaluate(const QString& expression) {
    ExpressionParser parser(withPlainNumbers(expression.toLower(), Numbers::marks()));
    const std::optional<double> value = parser.expression();
    return value && parser.isAtEnd() && std::isfinite(*value) ? value : std::nullopt;
}

QString Calculator::example() {
    // With the locale's decimal mark, but not with digits of another script, which the parser does not read.
    return "e.g. (18 + 6) * 4" + Numbers::marks().decimal + "5 / 2";
}

QString Calculator::format(double value) {
    // What rounds to zero would otherwise keep its sign, as "-0".
    return Numbers::decimal(std::abs(value) <= 0.5e-6 ? 0 : value, 0, 6);
}
