#pragma once

#include "core/utils/AsciiText.h"
#include "core/utils/Exceptions.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Quarvel::Core::Utils {

template <typename E>
struct EnumMember {
    E Value;
    std::string_view Name;
};

// The name table of one enumeration: its full type name (as conversion errors quote it) and
// its members with their names as saved and shown.
template <typename E, std::size_t N>
struct EnumTable {
    std::string_view FullName;
    std::array<EnumMember<E>, N> Members;
};

template <typename E, std::size_t N>
constexpr EnumTable<E, N> MakeEnumTable(std::string_view fullName, const EnumMember<E> (&members)[N]) {
    EnumTable<E, N> table{fullName, {}};
    for (std::size_t i = 0; i < N; ++i) table.Members[i] = members[i];
    return table;
}

namespace Detail {

template <typename E>
concept HasEnumTable = std::is_enum_v<E> && requires {
    QuarvelEnumTable(E{});
};

} // namespace Detail

// Name table access for an enumeration declared with QUARVEL_ENUM_NAMES (or with a hand-written
// `constexpr auto QuarvelEnumTable(E)` found by argument-dependent lookup, for names that are no
// C++ identifiers). A full specialisation of EnumTraits<E> also works.
template <typename E>
struct EnumTraits {
    static_assert(Detail::HasEnumTable<E>, "declare the enumeration's names with QUARVEL_ENUM_NAMES");
    using Underlying = std::underlying_type_t<E>;

    static constexpr auto Table = QuarvelEnumTable(E{});

    static constexpr std::string_view FullName() { return Table.FullName; }
    static constexpr std::span<const EnumMember<E>> Members() { return Table.Members; }

    // The member's name; a value without a member is written as its number.
    static std::string ToString(E value) {
        for (const auto& m : Table.Members)
            if (m.Value == value) return std::string(m.Name);
        return std::to_string(static_cast<Underlying>(value));
    }

    static constexpr std::optional<std::string_view> NameOf(E value) {
        for (const auto& m : Table.Members)
            if (m.Value == value) return m.Name;
        return std::nullopt;
    }

    // Exact match of a member name, letter case significant.
    static constexpr std::optional<E> TryParseExact(std::string_view text) {
        for (const auto& m : Table.Members)
            if (m.Name == text) return m.Value;
        return std::nullopt;
    }

    // A member name in any letter case, surrounding white space ignored; with allowNumber also a
    // decimal number (optionally signed), taken as the value even when no member has it.
    static std::optional<E> TryParse(std::string_view text, bool allowNumber = true) {
        text = Ascii::Trim(text);
        if (text.empty()) return std::nullopt;
        for (const auto& m : Table.Members)
            if (m.Name == text) return m.Value;
        for (const auto& m : Table.Members)
            if (Ascii::EqualsIgnoreCase(m.Name, text)) return m.Value;
        if (!allowNumber) return std::nullopt;
        char first = text.front();
        if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
            std::string_view digits = text;
            if (first == '+') digits.remove_prefix(1);
            Underlying number{};
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
            if (ec == std::errc{} && end == digits.data() + digits.size()) return static_cast<E>(number);
        }
        return std::nullopt;
    }

    static bool TryParse(std::string_view text, E& result, bool allowNumber = true) {
        auto parsed = TryParse(text, allowNumber);
        result = parsed.value_or(E{});
        return parsed.has_value();
    }

    // Like TryParse; an unknown text throws ArgumentException.
    static E Parse(std::string_view text, bool allowNumber = true) {
        if (auto parsed = TryParse(text, allowNumber)) return *parsed;
        throw ArgumentException("Requested value '" + std::string(text) + "' was not found in " + std::string(FullName()) + ".");
    }
};

template <typename E>
concept NamedEnum = Detail::HasEnumTable<E>;

} // namespace Quarvel::Core::Utils

// --- declaring a table -----------------------------------------------------------------------
// Put next to the enumeration, in its namespace:
//     enum class FoodType { NONE = 0, SODA = 1 };
//     QUARVEL_ENUM_NAMES(FoodType, "Quarvel.FoodType", NONE, SODA)
// For an enumeration nested in a class use QUARVEL_NESTED_ENUM_NAMES inside the class.

#define QUARVEL_ENUM_PARENS ()
#define QUARVEL_ENUM_EXPAND(...) QUARVEL_ENUM_EXPAND4(QUARVEL_ENUM_EXPAND4(QUARVEL_ENUM_EXPAND4(QUARVEL_ENUM_EXPAND4(__VA_ARGS__))))
#define QUARVEL_ENUM_EXPAND4(...) QUARVEL_ENUM_EXPAND3(QUARVEL_ENUM_EXPAND3(QUARVEL_ENUM_EXPAND3(QUARVEL_ENUM_EXPAND3(__VA_ARGS__))))
#define QUARVEL_ENUM_EXPAND3(...) QUARVEL_ENUM_EXPAND2(QUARVEL_ENUM_EXPAND2(QUARVEL_ENUM_EXPAND2(QUARVEL_ENUM_EXPAND2(__VA_ARGS__))))
#define QUARVEL_ENUM_EXPAND2(...) QUARVEL_ENUM_EXPAND1(QUARVEL_ENUM_EXPAND1(QUARVEL_ENUM_EXPAND1(QUARVEL_ENUM_EXPAND1(__VA_ARGS__))))
#define QUARVEL_ENUM_EXPAND1(...) __VA_ARGS__
#define QUARVEL_ENUM_FOR_EACH(macro, type, ...) __VA_OPT__(QUARVEL_ENUM_EXPAND(QUARVEL_ENUM_FOR_EACH_HELPER(macro, type, __VA_ARGS__)))
#define QUARVEL_ENUM_FOR_EACH_HELPER(macro, type, a1, ...)                                                                                           \
    macro(type, a1) __VA_OPT__(QUARVEL_ENUM_FOR_EACH_AGAIN QUARVEL_ENUM_PARENS(macro, type, __VA_ARGS__))
#define QUARVEL_ENUM_FOR_EACH_AGAIN() QUARVEL_ENUM_FOR_EACH_HELPER
#define QUARVEL_ENUM_MEMBER(type, member) ::Quarvel::Core::Utils::EnumMember<type>{type::member, #member},

#define QUARVEL_ENUM_TABLE_BODY(type, fullName, ...)                                                                                                 \
    {                                                                                                                                                \
        constexpr ::Quarvel::Core::Utils::EnumMember<type> members[] = {QUARVEL_ENUM_FOR_EACH(QUARVEL_ENUM_MEMBER, type, __VA_ARGS__)};              \
        return ::Quarvel::Core::Utils::MakeEnumTable<type>(fullName, members);                                                                       \
    }

#define QUARVEL_ENUM_NAMES(type, fullName, ...)                                                                                                      \
    [[maybe_unused]] constexpr auto QuarvelEnumTable(type) QUARVEL_ENUM_TABLE_BODY(type, fullName, __VA_ARGS__)

#define QUARVEL_NESTED_ENUM_NAMES(type, fullName, ...)                                                                                               \
    friend constexpr auto QuarvelEnumTable(type) QUARVEL_ENUM_TABLE_BODY(type, fullName, __VA_ARGS__)
