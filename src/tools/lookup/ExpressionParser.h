#pragma once

#include <QString>

#include <optional>

/// Works out one lower-case arithmetic expression by recursive descent. Each level reads what it can at the
/// present position, and gives none where an operand is missing.
class ExpressionParser {
public:
    explicit ExpressionParser(QString text);

    std::optional<double> expression();
    bool isAtEnd() const { return m_position == m_tokens.size(); }

private:
    std::optional<double> term();
    std::optional<double> power();
    std::optional<double> unary();
    std::optional<double> primary();
    std::optional<double> number();
    /// Reads a level inside the present one, unless the nesting has grown too deep for the stack.
    std::optional<double> nested(std::optional<double> (ExpressionParser::*level)());
    bool take(char16_t token);

    /// Every token that has a meaning is one ASCII character.
    QString m_tokens;
    qsizetype m_position = 0;
    int m_depth = 0;
};
