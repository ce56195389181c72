/*
 * Reads numbers from JSON values of several kinds; texts go through `numberInText`, which accepts
 * all of a text or nothing.
 */
#include "core/JSONBits.h"

#include <clocale>
#include <cstdlib>
#include <string>

namespace JSONBits {

std::optional<double> number(const QJsonValue& value) {
    if (value.isDouble())
        return value.toDouble();
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    if (value.isString())
        return numberInText(value.toString().toStdString());
    return std::nullopt;
}

std::optional<double> numberInText(std::string_view text) {
    // `strtod_l` would skip leading white space without a trace, so it is refused here.
    if (text.empty() || std::string_view(" \t\n\v\f\r").find(text.front()) != std::string_view::npos)
        return std::nullopt;
    // Created once and kept; the user's locale might expect a decimal comma.
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
    const std::string terminated(text);
    char* end = nullptr;
    const double value = strtod_l(terminated.c_str(), &end, plain);
    // Parsing must reach the very end: "1.5x" stops at the "x" and gives nothing.
    return end == terminated.c_str() + terminated.size() ? std::optional(value) : std::nullopt;
}

} // namespace JSONBits
