/*
 * Reads a typed line into an amount and up to two units, and writes amounts back as text. Reading
 * first brings the number into one form, with a point and no grouping, and then matches a single
 * pattern. The writers differ in whom they serve: one is for display, the others give text that
 * can be read again.
 */
#include "tools/units/UnitsLine.h"

#include "core/Numbers.h"

#include <QRegularExpression>

#include <cmath>

namespace {

/// Far beyond the longest line that can resolve; the pattern's cost grows with the square of the length.
constexpr qsizetype longestLine = 1000;

bool writesDecimalComma() {
    return Numbers::marks().decimal == u",";
}

int mostDecimals(double value) {
    return std::abs(value) < 1 ? 4 : 2;
}

QString withLocalMark(QString plain) {
    return writesDecimalComma() ? plain.replace(u'.', u',') : plain;
}

} // namespace

std::optional<UnitsLine> UnitsLine::read(const QString& text) {
    // Matches a leading number with one comma as its decimal mark. The lookahead refuses
    // "1,234,567", whose commas can only be grouping.
    static const QRegularExpression decimalComma(R"(^-?[0-9.]*,[0-9]+(?![0-9,.]))");
    static const QRegularExpression pattern(
        R"(^\s*(-?[0-9]*\.?[0-9]+)\s*([^\s0-9]+)?(?:\s+(?:in|to|into|as|=|->|→)\s+(\S+))?\s*$)");

    QString line = text.simplified().toLower();
    if (line.size() > longestLine)
        return std::nullopt;
    // In such a locale "1.234,5" becomes "1234.5".
    if (const auto amount = decimalComma.match(line); amount.hasMatch() && writesDecimalComma())
        line.replace(0, amount.capturedLength(), amount.captured().remove(u'.').replace(u',', u'.'));

    const QRegularExpressionMatch match = pattern.match(line.remove(u','));
    bool isNumber = false;
    const double amount = match.captured(1).toDouble(&isNumber);
    // Also catches a line that did not match, whose captured text is empty.
    if (!isNumber)
        return std::nullopt;
    return UnitsLine{amount, Units::alias(match.captured(2)), Units::alias(match.captured(3))};
}

QString UnitsLine::number(double value) {
    return Numbers::decimal(value, 0, mostDecimals(value));
}

QString UnitsLine::roundedAmount(double value) {
    const QString plain =
        Numbers::decimal(value, 0, mostDecimals(value), Numbers::Grouping::off, QLocale::c());
    const QString local = number(value);
    // The local form is kept only if it differs from the plain one by nothing but commas, which
    // `read` drops: "1,234.5" passes, while grouping by spaces does not.
    return !writesDecimalComma() && QString(local).remove(u',') == plain ? local : withLocalMark(plain);
}

QString UnitsLine::exactAmount(double value) {
    return withLocalMark(QString::number(value, 'f', QLocale::FloatingPointShortest));
}
