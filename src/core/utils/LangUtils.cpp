#include "core/utils/LangUtils.h"

#include "engine/text/Utf8.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <climits>

namespace Ostrel::Utils {
namespace {

constexpr char32_t Replacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t cp) { Engine::Utf8::Append(out, cp); }

char32_t NextCodePoint(std::span<const std::uint8_t> s, std::size_t& i) {
    return Engine::Utf8::Next(std::string_view(reinterpret_cast<const char*>(s.data()), s.size()), i);
}

std::span<const std::uint8_t> AsBytes(std::string_view text) { return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}; }

bool IsBase64White(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

} // namespace

std::string LangUtils::StringFromBytes(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) AppendUtf8(out, NextCodePoint(bytes, i));
    return out;
}

std::vector<std::uint8_t> LangUtils::StringToBytes(std::string_view text) {
    std::string clean = StringFromBytes(AsBytes(text));
    return {clean.begin(), clean.end()};
}

std::u16string LangUtils::ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    auto bytes = AsBytes(text);
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t cp = NextCodePoint(bytes, i);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string LangUtils::FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            AppendUtf8(out, Replacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

std::string LangUtils::BytesToBase64(std::span<const std::uint8_t> bytes) {
    std::string out;
    if (bytes.empty()) return out;
    // EVP_EncodeBlock takes an int length: encode in chunks of whole 3-byte groups.
    constexpr std::size_t Chunk = 3 * (1 << 20);
    for (std::size_t at = 0; at < bytes.size(); at += Chunk) {
        std::size_t n = std::min(Chunk, bytes.size() - at);
        std::string part(4 * ((n + 2) / 3) + 1, '\0');
        int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(part.data()), bytes.data() + at, static_cast<int>(n));
        part.resize(static_cast<std::size_t>(written));
        out += part;
    }
    return out;
}

bool LangUtils::TryBytesFromBase64(std::string_view base64, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    std::string clean;
    clean.reserve(base64.size());
    for (char c : base64)
        if (!IsBase64White(c)) clean += c;
    if (clean.size() % 4 != 0) return false;
    if (clean.empty()) return true;
    if (clean.size() > static_cast<std::size_t>(INT_MAX)) return false;
    // Padding only at the very end, at most two characters.
    std::size_t padding = 0;
    while (padding < clean.size() && clean[clean.size() - 1 - padding] == '=') ++padding;
    if (padding > 2 || clean.find('=') < clean.size() - padding) return false;
    for (char c : std::string_view(clean).substr(0, clean.size() - padding)) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        if (!ok) return false;
    }
    bytes.resize(clean.size() / 4 * 3);
    int n = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(clean.data()), static_cast<int>(clean.size()));
    if (n < 0) {
        bytes.clear();
        return false;
    }
    bytes.resize(static_cast<std::size_t>(n) - padding);
    return true;
}

std::string LangUtils::StringToBase64(std::string_view text) { return BytesToBase64(StringToBytes(text)); }

std::string LangUtils::StringFromBase64(std::string_view base64) {
    std::vector<std::uint8_t> bytes;
    if (!TryBytesFromBase64(base64, bytes))
        throw Quarvel::Core::Utils::FormatException(
            "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two padding "
            "characters, or an illegal character among the padding characters.");
    return StringFromBytes(bytes);
}

std::span<const std::uint32_t, 256> LangUtils::crc_32_tab() {
    static_assert(sizeof(z_crc_t) == sizeof(std::uint32_t));
    return std::span<const std::uint32_t, 256>(reinterpret_cast<const std::uint32_t*>(get_crc_table()), 256);
}

std::uint32_t LangUtils::UPDC32(std::uint32_t octet, std::uint32_t crc) { return crc_32_tab()[(octet ^ crc) & 0xFF] ^ (crc >> 8); }

std::uint32_t LangUtils::CRC32String(std::string_view text) {
    std::u16string units = ToUtf16(text);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(units.size() * 2);
    for (auto it = units.rbegin(); it != units.rend(); ++it) {
        bytes.push_back(static_cast<std::uint8_t>(*it >> 8));
        bytes.push_back(static_cast<std::uint8_t>(*it & 0xFF));
    }
    uLong crc = crc32(0L, Z_NULL, 0);
    std::size_t at = 0;
    while (at < bytes.size()) {
        uInt n = static_cast<uInt>(std::min<std::size_t>(bytes.size() - at, 1u << 30));
        crc = crc32(crc, bytes.data() + at, n);
        at += n;
    }
    return static_cast<std::uint32_t>(crc);
}

} // namespace Ostrel::Utils
