#pragma once

#include <QString>

#include <optional>

/// Changes the layout of JSON and nothing else: numbers keep their digits, and repeated keys stay.
namespace JsonLayout {

/// Indented with sorted keys, or on one line with the keys as they came. None for what RFC 8259 does not
/// allow, or is nested beyond reason.
std::optional<QString> rewrite(QStringView json, bool pretty);

} // namespace JsonLayout
