#pragma once

#include "core/utils/Exceptions.h"
#include "core/utils/InvariantNumbers.h"
#include "core/utils/OrderedMap.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <vector>

namespace Ostrel::Utils {

namespace Detail {

template <typename Map, typename K>
auto* Lookup(Map& dict, const K& key) {
    if constexpr (requires { dict.Find(key); }) {
        return dict.Find(key);
    } else {
        auto found = dict.find(key);
        return found == dict.end() ? nullptr : &found->second;
    }
}

template <typename Map, typename K, typename V>
auto& Insert(Map& dict, const K& key, V&& value) {
    if constexpr (requires { dict.Set(key, std::forward<V>(value)); }) return dict.Set(key, std::forward<V>(value));
    else return dict.insert_or_assign(key, std::forward<V>(value)).first->second;
}

} // namespace Detail

struct LangUtils {
    // --- numbers: lenient invariant reading, false on any failure ---
    static bool SafeParseInt(std::string_view str, int& result) { return Quarvel::Core::Utils::TryParseNumber(str, result); }
    static bool SafeParseFloat(std::string_view str, float& result) { return Quarvel::Core::Utils::TryParseNumber(str, result); }

    // --- dictionaries (std maps and OrderedMap alike) ---
    // Adds `value` to the key's entry, or inserts it.
    template <typename Map, typename K>
    static void IncDictValue(Map& dict, const K& key, int count) {
        if (auto* found = Detail::Lookup(dict, key)) *found += count;
        else Detail::Insert(dict, key, count);
    }
    template <typename Map>
    static void UpdateOrAdd(Map& dict, const std::string& key, int value) {
        IncDictValue(dict, key, value);
    }

    // The stored value, or def; a null dictionary throws ArgumentNullException("dict").
    template <typename Map, typename K, typename V>
    static V GetFromDict(const Map* dict, const K& key, V def) {
        if (dict == nullptr) throw Quarvel::Core::Utils::ArgumentNullException("dict");
        if (const auto* found = Detail::Lookup(*dict, key)) return *found;
        return def;
    }
    template <typename Map, typename K, typename V>
    static V GetFromDict(const Map& dict, const K& key, V def) {
        return GetFromDict(&dict, key, std::move(def));
    }

    // The stored value, or the factory's value stored under the key. Checks dict, then factory.
    template <typename Map, typename K, typename F>
    static auto& GetOrCreateFromDict(Map* dict, const K& key, const F& factory) {
        if (dict == nullptr) throw Quarvel::Core::Utils::ArgumentNullException("dict");
        if constexpr (requires {
                          static_cast<bool>(factory);
                          typename F::result_type;
                      })
            if (!factory) throw Quarvel::Core::Utils::ArgumentNullException("factory");
        if (auto* found = Detail::Lookup(*dict, key)) return *found;
        return Detail::Insert(*dict, key, factory());
    }
    template <typename Map, typename K, typename F>
    static auto& GetOrCreateFromDict(Map& dict, const K& key, const F& factory) {
        return GetOrCreateFromDict(&dict, key, factory);
    }

    // True as soon as an element equals an earlier one.
    template <typename Range>
    static bool HasDuplicates(const Range& collection) {
        using T = std::remove_cvref_t<decltype(*std::begin(collection))>;
        std::unordered_set<T> seen;
        for (const auto& item : collection)
            if (!seen.insert(item).second) return true;
        return false;
    }

    // --- text codecs ---
    // UTF-8 bytes of the text; malformed sequences become U+FFFD.
    static std::vector<std::uint8_t> StringToBytes(std::string_view text);
    // The text of UTF-8 bytes; malformed sequences become U+FFFD.
    static std::string StringFromBytes(std::span<const std::uint8_t> bytes);
    static std::string StringToBase64(std::string_view text);
    // Throws FormatException for text that is not Base64.
    static std::string StringFromBase64(std::string_view base64);

    // Standard Base64 with padding and no line breaks.
    static std::string BytesToBase64(std::span<const std::uint8_t> bytes);
    // White space is ignored; false for anything else that is not Base64.
    static bool TryBytesFromBase64(std::string_view base64, std::vector<std::uint8_t>& bytes);

    // The checksum of the text's UTF-16 code units taken from last to first, high byte first.
    static std::uint32_t CRC32String(std::string_view text);
    // One step with the standard reflected CRC-32 table.
    static std::uint32_t UPDC32(std::uint32_t octet, std::uint32_t crc);
    // The table (zlib's), 256 entries.
    static std::span<const std::uint32_t, 256> crc_32_tab();

    // UTF-8 to UTF-16 code units and back; malformed input becomes U+FFFD.
    static std::u16string ToUtf16(std::string_view text);
    static std::string FromUtf16(std::u16string_view text);
};

} // namespace Ostrel::Utils
