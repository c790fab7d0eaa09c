/*
 * Converts between UTF-8 bytes and code points. Next holds the decoding rules and Decode repeats
 * it to the end of the text; Append writes one code point and Encode repeats that. Next moves
 * forward by at least one byte on each call, which is what ends Decode's loop.
 */
#include "engine/text/Utf8.h"

#include <cstdint>

namespace Engine::Utf8 {

char32_t Next(std::string_view text, std::size_t& at) {
    // Read without a bounds check, so callers must pass a position inside the text.
    const auto b0 = static_cast<std::uint8_t>(text[at]);
    if (b0 < 0x80) {
        ++at;
        return b0;
    }
    int length = 0;
    char32_t cp = 0;
    // These bounds apply to the second byte alone. The narrower ones set below shut out overlong
    // forms, surrogates and values above U+10FFFF.
    std::uint8_t lo = 0x80, hi = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F; // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        ++at;
        return Replacement;
    }
    std::size_t j = at + 1;
    for (int k = 1; k < length; ++k, ++j) {
        if (j >= text.size()) {
            at = j;
            return Replacement;
        }
        const auto b = static_cast<std::uint8_t>(text[j]);
        const std::uint8_t low = k == 1 ? lo : 0x80;
        const std::uint8_t high = k == 1 ? hi : 0xBF;
        if (b < low || b > high) {
            // Stops on the offending byte so that it is decoded afresh: E2 41 gives U+FFFD and
            // then 'A'.
            at = j;
            return Replacement;
        }
        // Each continuation byte adds six bits: C3 A9 starts with 3 and becomes (3 << 6) | 0x29 =
        // 0xE9.
        cp = (cp << 6) | (b & 0x3F);
    }
    at = j;
    return cp;
}

std::vector<char32_t> Decode(std::string_view text) {
    std::vector<char32_t> result;
    // A code point uses at least one byte, so the byte count is an upper bound.
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) result.push_back(Next(text, at));
    return result;
}

void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // The reverse of Next: 0xE9 splits into 3 and 0x29, giving C3 A9.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Encode(const std::vector<char32_t>& codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) Append(out, cp);
    return out;
}

} // namespace Engine::Utf8
