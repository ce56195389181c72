#pragma once

#include <QJsonValue>

#include <optional>
#include <string_view>

/// Lenient reading of the JSON that web services and logs deliver.
namespace JSONBits {

/// A number, a Boolean as 1 or 0, or a text that is wholly a number.
std::optional<double> number(const QJsonValue& value);
/// A text that is wholly a number by the rules of the C locale.
std::optional<double> numberInText(std::string_view text);

} // namespace JSONBits
