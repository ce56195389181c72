#pragma once

#include <QString>

#include <array>
#include <optional>

/// Colours as "#RRGGBB" and as sRGB channels, and their contrast by WCAG 2.
namespace ColorMath {

/// Each from 0 to 1.
struct RGB {
    double red = 0, green = 0, blue = 0;
    bool operator==(const RGB&) const = default;
};

struct ContrastLevel {
    const char* title;
    double leastRatio;
};
constexpr std::array<ContrastLevel, 3> contrastLevels{
    {{"Body text AA (4.5)", 4.5}, {"Large text AA (3)", 3}, {"AAA (7)", 7}}};

QString hex(RGB colour);
/// Reads three or six digits, with or without the number sign.
std::optional<RGB> rgb(const QString& hex);
double luminance(RGB colour);
/// From 1 to 21. A text colour that cannot be read counts as black, and such a background as white.
double contrastRatio(const QString& text, const QString& background);

} // namespace ColorMath
