/*
 * Packs text into Base64 gzip and unpacks it again through zlib. Packing runs in one call into a
 * buffer sized for the worst case and throws on failure. Unpacking checks the sign, decodes the
 * Base64, inflates piece by piece up to a size cap and then turns the bytes into text; on failure
 * it returns false with an empty result. Both end the zlib stream before judging the status, so a
 * failed run still frees zlib's state.
 */
#include "core/utils/EncodeUtils.h"

#include "core/utils/LangUtils.h"

#include <zlib.h>

#include <stdexcept>
#include <vector>

namespace Ostrel::Utils {
namespace {

constexpr int GzipWindowBits = 15 + 16; // zlib's way of asking for a gzip wrapper

// The text of decompressed bytes: UTF-8, or the UTF-16 a byte-order mark names. A leading
// U+FEFF in UTF-8 is kept, so that every packed text comes back exactly.
std::string TextOf(const std::vector<std::uint8_t>& bytes) {
    auto starts = [&](std::initializer_list<std::uint8_t> bom) {
        return bytes.size() >= bom.size() && std::equal(bom.begin(), bom.end(), bytes.begin());
    };
    bool little = starts({0xFF, 0xFE});
    if (little || starts({0xFE, 0xFF})) {
        std::u16string units;
        // Starts behind the two-byte mark. A lone last byte forms no unit and becomes U+FFFD
        // below: FF FE 41 00 42 gives "A" and U+FFFD.
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2)
            units += static_cast<char16_t>(little ? bytes[i] | (bytes[i + 1] << 8) : (bytes[i] << 8) | bytes[i + 1]);
        std::string text = LangUtils::FromUtf16(units);
        if (bytes.size() % 2 != 0) text += "\xEF\xBF\xBD";
        return text;
    }
    return LangUtils::StringFromBytes(bytes);
}

} // namespace

std::string EncodeUtils::EncodeGZipBase64(std::string_view data) {
    std::vector<std::uint8_t> input = LangUtils::StringToBytes(data);
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("EncodeUtils.EncodeGZipBase64: deflateInit2 failed");
    // deflateBound is the most this input can take, so a single Z_FINISH call can reach
    // Z_STREAM_END.
    std::vector<std::uint8_t> output(deflateBound(&stream, static_cast<uLong>(input.size())));
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    int status = deflate(&stream, Z_FINISH);
    std::size_t produced = stream.total_out;
    deflateEnd(&stream);
    if (status != Z_STREAM_END) throw std::runtime_error("EncodeUtils.EncodeGZipBase64: deflate failed");
    output.resize(produced);
    return LangUtils::BytesToBase64(output);
}

bool EncodeUtils::TryDecodeGZipBase64(std::string_view encoded, std::string& result) {
    result.clear();
    // Three sign bytes fill exactly four Base64 characters, so they can be compared before any
    // decoding.
    if (encoded.substr(0, Base64GZipSign.size()) != Base64GZipSign) return false;
    std::vector<std::uint8_t> packed;
    if (!LangUtils::TryBytesFromBase64(encoded, packed)) return false;

    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) return false;
    std::vector<std::uint8_t> unpacked;
    std::uint8_t buffer[16384];
    stream.next_in = packed.data();
    stream.avail_in = static_cast<uInt>(packed.size());
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = buffer;
        stream.avail_out = sizeof(buffer);
        status = inflate(&stream, Z_NO_FLUSH);
        // Z_BUF_ERROR also lands here, as when the input ended just as the last piece filled the
        // buffer.
        if (status != Z_OK && status != Z_STREAM_END) break;
        // avail_out is the unused rest: with 16000 left, 384 bytes are appended.
        unpacked.insert(unpacked.end(), buffer, buffer + (sizeof(buffer) - stream.avail_out));
        // Tested after each piece, so at most one buffer is held beyond the cap.
        if (unpacked.size() > MaxDecodedSize) {
            status = Z_MEM_ERROR;
            break;
        }
        // No progress and no more input: the stream was cut short.
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            status = Z_DATA_ERROR;
            break;
        }
    }
    inflateEnd(&stream);
    // Z_STREAM_END means the gzip trailer was reached and its checksum and length matched.
    if (status != Z_STREAM_END) return false;
    result = TextOf(unpacked);
    return true;
}

} // namespace Ostrel::Utils
