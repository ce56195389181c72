#include "tools/lookup/Calculator.h"

#include "core/Numbers.h"
#include "tools/lookup/ExpressionParser.h"

#include <cmath>

std::optional<double> Calculator::evaluate(const QString& expression) {
    ExpressionParser parser(expression.toLower());
    const std::optional<double> value = parser.expression();
    return value && parser.isAtEnd() && std::isfinite(*value) ? value : std::nullopt;
}

QString Calculator::format(double value) {
    // What rounds to zero would otherwise keep its sign, as "-0".
    return Numbers::decimal(std::abs(value) <= 0.5e-6 ? 0 : value, 0, 6);
}
