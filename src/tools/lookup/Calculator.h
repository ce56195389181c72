#pragma once

#include <QString>

#include <optional>

/// From a typed expression to its written answer.
namespace Calculator {

/// None unless the whole text is an expression with a finite value. Its numbers are read as `format` writes
/// them, except that a comma groups digits wherever it is not the decimal mark.
std::optional<double> evaluate(const QString& expression);
/// In the user's locale, grouped, with at most six decimals.
QString format(double value);
/// An expression to show in an empty field, with the decimal mark that `format` writes.
QString example();

} // namespace Calculator
