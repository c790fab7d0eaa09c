#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Ostrel::Utils {

// Texts packed as gzip (deflate) compressed, Base64 encoded UTF-8.
struct EncodeUtils {
    // The gzip magic number and the method byte "deflate".
    static constexpr std::array<std::uint8_t, 3> GzipSign{0x1F, 0x8B, 0x08};
    // GzipSign in Base64: every such packed text begins with it.
    static constexpr std::string_view Base64GZipSign = "H4sI";
    // Unpacked texts larger than this are refused rather than allocated.
    static constexpr std::size_t MaxDecodedSize = 64u << 20;

    // Throws std::runtime_error when compression fails.
    static std::string EncodeGZipBase64(std::string_view data);
    // False with an empty result for text that does not begin with Base64GZipSign or does not
    // decode and decompress.
    static bool TryDecodeGZipBase64(std::string_view encoded, std::string& result);
};

} // namespace Ostrel::Utils
