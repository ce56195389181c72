#pragma once

#include "core/Json.h"
#include "core/Preferences.h"

/// Structured values as JSON in the preferences.
namespace Persist {

/// None for a value that is missing or cannot be read. The owner's next save would overwrite an unreadable
/// value, so a copy of it is kept first.
template <class T>
std::optional<T> load(Preferences& preferences, const QString& key) {
    if (const auto bytes = preferences.data(key))
        if (auto value = Json::decode<T>(*bytes))
            return value;
    preferences.keepUnreadable(key);
    return std::nullopt;
}

/// A value that cannot be encoded leaves the stored one as it is.
template <class T>
void save(Preferences& preferences, const T& value, const QString& key) {
    if (const auto bytes = Json::encode(value))
        preferences.setData(key, *bytes);
}

} // namespace Persist
