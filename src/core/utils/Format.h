#pragma once

#include "core/utils/EnumTraits.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Quarvel::Core::Utils {

// One argument of a composite format, converted from a C++ value.
struct FormatArg {
    enum class Kind { Null, Signed, Unsigned, Single, Double, Bool, Char, Text, Enum };
    Kind Type = Kind::Null;
    std::int64_t Signed = 0; // also the number of an enumeration member
    std::uint64_t Unsigned = 0;
    double Real = 0;
    int Bits = 64;    // width of an integer, for hexadecimal of negatives
    std::string Text; // text, character, or member name
};

template <typename T>
concept HasToStringMember = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

template <typename T>
FormatArg MakeFormatArg(const T& value) {
    using D = std::remove_cvref_t<T>;
    FormatArg arg;
    if constexpr (std::is_same_v<D, bool>) {
        arg.Type = FormatArg::Kind::Bool;
        arg.Signed = value ? 1 : 0;
    } else if constexpr (std::is_same_v<D, char>) {
        arg.Type = FormatArg::Kind::Char;
        arg.Text = std::string(1, value);
    } else if constexpr (std::is_enum_v<D>) {
        arg.Type = NamedEnum<D> ? FormatArg::Kind::Enum : FormatArg::Kind::Signed;
        arg.Signed = static_cast<std::int64_t>(value);
        arg.Bits = static_cast<int>(sizeof(D) * 8);
        if constexpr (NamedEnum<D>) arg.Text = EnumTraits<D>::ToString(value);
    } else if constexpr (std::is_integral_v<D> && std::is_signed_v<D>) {
        arg.Type = FormatArg::Kind::Signed;
        arg.Signed = value;
        arg.Bits = static_cast<int>(sizeof(D) * 8);
    } else if constexpr (std::is_integral_v<D>) {
        arg.Type = FormatArg::Kind::Unsigned;
        arg.Unsigned = value;
        arg.Bits = static_cast<int>(sizeof(D) * 8);
    } else if constexpr (std::is_same_v<D, float>) {
        arg.Type = FormatArg::Kind::Single;
        arg.Real = value;
    } else if constexpr (std::is_floating_point_v<D>) {
        arg.Type = FormatArg::Kind::Double;
        arg.Real = static_cast<double>(value);
    } else if constexpr (std::is_same_v<D, std::nullptr_t>) {
        arg.Type = FormatArg::Kind::Null;
    } else if constexpr (std::is_convertible_v<const D&, std::string_view>) {
        arg.Type = FormatArg::Kind::Text;
        if constexpr (std::is_pointer_v<D>) {
            if (value == nullptr) {
                arg.Type = FormatArg::Kind::Null;
                return arg;
            }
        }
        arg.Text = std::string(std::string_view(value));
    } else if constexpr (requires {
                             value.has_value();
                             *value;
                         }) {
        if (!value.has_value()) return arg;
        return MakeFormatArg(*value);
    } else if constexpr (HasToStringMember<D>) {
        arg.Type = FormatArg::Kind::Text;
        arg.Text = value.ToString();
    } else {
        static_assert(sizeof(D) == 0, "this type has no text form for Format");
    }
    return arg;
}

// Composite formatting with .NET rules: "{index[,alignment][:format]}", "{{" and "}}" for
// braces. Numbers use the invariant culture: D, X, F, N, G, E, P, R and custom patterns such as
// "0.##" or "#,##0"; booleans are "True"/"False"; a missing optional is empty text.
// A malformed format string or a missing argument throws FormatException.
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

// One value with one format specifier, as "{0:specifier}" would write it.
std::string FormatValue(const FormatArg& arg, std::string_view specifier);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> converted{MakeFormatArg(args)...};
    return FormatArgs(format, converted);
}

// The value's plain text form ("{0}").
template <typename T>
std::string ToText(const T& value) {
    return FormatValue(MakeFormatArg(value), {});
}

} // namespace Quarvel::Core::Utils
