#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Utf8 {

constexpr char32_t Replacement = 0xFFFD;

// Decodes one code point at `at` and moves past it. A malformed sequence gives U+FFFD and skips
// its longest valid start (at least one byte), as the Unicode standard recommends.
char32_t Next(std::string_view text, std::size_t& at);
std::vector<char32_t> Decode(std::string_view text);
void Append(std::string& out, char32_t codePoint);
std::string Encode(const std::vector<char32_t>& codePoints);

} // namespace Engine::Utf8
