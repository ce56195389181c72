/*
 * Computes the value while it reads, with one method for each level of precedence: sums call
 * products, these call powers, then signs, then brackets and numbers. A missing value passes up
 * through all levels as none. `expression` stops at the first character it can't use, so the
 * caller must also ask `isAtEnd` to know that the whole text was read.
 */
#include "tools/lookup/ExpressionParser.h"

#include <cmath>
#include <functional>

namespace {

constexpr int deepestNesting = 1000;

using Value = std::optional<double>;

// None if either side is none, so a missing operand ends the loops of the callers.
template <class Operation>
Value combine(Value left, Operation operation, Value right) {
    return left && right ? Value(operation(*left, *right)) : std::nullopt;
}

} // namespace

ExpressionParser::ExpressionParser(QString text) : m_tokens(std::move(text)) {
    // Spaces go entirely, so "1 2" reads as 12.
    m_tokens.remove(u' ').replace(u'×', u'*').replace(u'x', u'*').replace(u'÷', u'/').replace(u'−', u'-');
    m_tokens.remove(u',');
}

Value ExpressionParser::expression() {
    Value value = term();
    // Looping groups from the left: 8-3-2 is (8-3)-2 = 3.
    while (value) {
        if (take(u'+'))
            value = combine(value, std::plus(), term());
        else if (take(u'-'))
            value = combine(value, std::minus(), term());
        else
            break;
    }
    return value;
}

// Division by zero is no failure here but gives an infinity or a NaN, which `Calculator::evaluate`
// turns down.
Value ExpressionParser::term() {
    Value value = power();
    while (value) {
        if (take(u'*'))
            value = combine(value, std::multiplies(), power());
        else if (take(u'/'))
            value = combine(value, std::divides(), power());
        else if (take(u'%'))
            value = combine(value, fmod, power());
        else
            break;
    }
    return value;
}

Value ExpressionParser::power() {
    const Value base = unary();
    // Recursing on the right groups from the right: 2^3^2 is 2^9 = 512. The sign belongs to the
    // base, so -2^2 is 4, and an exponent may have its own, as in 2^-1.
    return base && take(u'^') ? combine(base, pow, nested(&ExpressionParser::power)) : base;
}

Value ExpressionParser::unary() {
    if (take(u'-'))
        return combine(-1, std::multiplies(), nested(&ExpressionParser::unary));
    return take(u'+') ? nested(&ExpressionParser::unary) : primary();
}

Value ExpressionParser::primary() {
    if (!take(u'('))
        return number();
    const Value inner = nested(&ExpressionParser::expression);
    return take(u')') ? inner : std::nullopt;
}

Value ExpressionParser::number() {
    const qsizetype start = m_position;
    while (!isAtEnd() && QStringView(u"0123456789.").contains(m_tokens.at(m_position)))
        ++m_position;
    const QStringView run = QStringView(m_tokens).sliced(start, m_position - start);
    const qsizetype points = run.count(u'.');
    // Needs a digit and at most one point: ".5" and "5." are numbers, while ".", "1.2.3" and an
    // empty run are not.
    return points <= 1 && run.size() > points ? Value(run.toDouble()) : std::nullopt;
}

Value ExpressionParser::nested(Value (ExpressionParser::*level)()) {
    // Brackets, signs and exponents all recurse through here, so a long run of "(" or "-" ends as
    // none and doesn't exhaust the stack.
    if (m_depth == deepestNesting)
        return std::nullopt;
    ++m_depth;
    const Value value = (this->*level)();
    --m_depth;
    return value;
}

bool ExpressionParser::take(char16_t token) {
    const bool isThere = !isAtEnd() && m_tokens.at(m_position) == token;
    m_position += isThere;
    return isThere;
}
