#pragma once

#include <utility>

/// Stores `value` in `field` and tells whether that changed it, for setters that announce only real changes.
template <class Field, class Value>
bool assign(Field& field, Value&& value) {
    if (field == value)
        return false;
    field = std::forward<Value>(value);
    return true;
}
