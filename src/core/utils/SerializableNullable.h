#pragma once

#include "core/utils/Exceptions.h"

#include <optional>

namespace Ostrel::Utils {

// An optional value that configuration data can store: the value and a presence flag.
template <typename T>
struct SerializableNullable {
    T value{};
    bool hasValue = false;

    SerializableNullable() = default;
    SerializableNullable(bool hasValue_, T value_) : value(value_), hasValue(hasValue_) {}
    SerializableNullable(T value_) : value(value_), hasValue(true) {} // NOLINT: converts like the optional it stands for
    SerializableNullable(const std::optional<T>& optional)            // NOLINT
        : value(optional.value_or(T{})), hasValue(optional.has_value()) {}

    bool HasValue() const { return hasValue; }
    const T& Value() const {
        if (!hasValue) throw Quarvel::Core::Utils::InvalidOperationException("Serializable nullable object must have a value.");
        return value;
    }
    operator std::optional<T>() const { return hasValue ? std::optional<T>(value) : std::nullopt; } // NOLINT
};

} // namespace Ostrel::Utils
