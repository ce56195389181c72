#pragma once

#include <QString>

#include <optional>

/// From a typed expression to its written answer.
namespace Calculator {

/// None unless the whole text is an expression with a finite value.
std::optional<double> evaluate(const QString& expression);
/// In the user's locale, grouped, with at most six decimals.
QString format(double value);

} // namespace Calculator
