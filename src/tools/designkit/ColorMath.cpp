/*
 * Turns channel values into hex text and back, and rates a pair of hex texts by weighing their
 * linearised channels into luminances and comparing the two.
 */
#include "tools/designkit/ColorMath.h"

#include "core/Numbers.h"
#include "core/Text.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace ColorMath {

QString hex(RGB colour) {
    const auto byte = [](double channel) { return unsigned(Numbers::rounded(channel * 255)); };
    return QString::asprintf("#%02X%02X%02X", byte(colour.red), byte(colour.green), byte(colour.blue));
}

std::optional<RGB> rgb(const QString& hex) {
    QString digits = Text::trimSpaces(hex).toUpper();
    if (digits.startsWith(u'#'))
        digits.remove(0, 1);
    // Doubling from the last digit to the first keeps the lower indexes valid: "1AF" becomes
    // "1AFF", "1AAFF" and then "11AAFF".
    if (digits.size() == 3)
        for (const int i : {2, 1, 0})
            digits.insert(i, digits.at(i));

    static const QRegularExpression sixDigits(R"(\A[-+0-9A-F][0-9A-F]{5}\z)");
    if (!sixDigits.match(digits).hasMatch())
        return std::nullopt;
    const int value = digits.toInt(nullptr, 16);
    const auto channel = [value](int shift) { return ((value >> shift) & 255) / 255.0; };
    return RGB{channel(16), channel(8), channel(0)};
}

double luminance(RGB colour) {
    const auto linear = [](double c) {
        // Undoes the sRGB curve, since the weights below hold for linear light only.
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

double contrastRatio(const QString& text, const QString& background) {
    const double ink = luminance(rgb(text).value_or(RGB{0, 0, 0}));
    const double paper = luminance(rgb(background).value_or(RGB{1, 1, 1}));
    // Dividing the larger by the smaller makes the result at least 1; black and white give 1.05 /
    // 0.05 = 21.
    return (std::max(ink, paper) + 0.05) / (std::min(ink, paper) + 0.05);
}

} // namespace ColorMath
