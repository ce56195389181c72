#pragma once

#include "tools/units/Units.h"

/// A typed conversion such as "5 ft in cm". Commas only group digits, except in a locale that writes a
/// decimal comma: there "2,5" and "2.5" are the same amount.
struct UnitsLine {
    double amount = 0;
    std::optional<Units::Alias> from;
    std::optional<Units::Alias> to;

    /// None when the text is not of that form. Words that name no unit are left out.
    static std::optional<UnitsLine> read(const QString& text);

    /// As the locale writes it, with at most two decimals, or four below 1.
    static QString number(double value);
    /// `number`, in a form that `read` takes for the same amount in any locale.
    static QString roundedAmount(double value);
    /// With all its digits and no exponent.
    static QString exactAmount(double value);
};
