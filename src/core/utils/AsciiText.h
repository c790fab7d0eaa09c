/*
 * Compile-time character tests and view helpers in which case folding touches only A to Z, so the
 * bytes of other UTF-8 characters must match exactly.
 */
#pragma once

#include <cstddef>
#include <string_view>

// Locale-free character tests for the parsers (the <cctype> ones follow the process locale).
namespace Quarvel::Core::Utils::Ascii {

constexpr bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// The result is a view into the caller's text and must not outlive it; all-white input gives an
// empty view.
constexpr std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
    return s;
}

} // namespace Quarvel::Core::Utils::Ascii
