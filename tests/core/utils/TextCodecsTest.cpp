/*
 * Covers the text encodings: gzip wrapped in Base64, plain Base64, UTF-8 decoding and a CRC over
 * UTF-16 code units. Good input is checked by round trip or against known output. Bad input has
 * two outcomes: the gzip decoder returns false with empty text, while plain Base64 decoding
 * throws.
 */
#include "core/utils/EncodeUtils.h"
#include "core/utils/LangUtils.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <string>

namespace Ostrel::Utils {
namespace {

TEST(EncodeUtils, GzipBase64RoundTrip) {
    for (std::string text : {std::string(""), std::string("hello"), std::string("Привет, 世界 🚚"), std::string(5000, 'z')}) {
        std::string packed = EncodeUtils::EncodeGZipBase64(text);
        // Base64 turns three bytes into four characters, so the fixed first three bytes of a gzip
        // stream give the same four-character prefix for every text.
        EXPECT_EQ(packed.substr(0, 4), EncodeUtils::Base64GZipSign);
        EXPECT_EQ(packed.find('\n'), std::string::npos);
        std::string back = "stale";
        ASSERT_TRUE(EncodeUtils::TryDecodeGZipBase64(packed, back)) << text;
        EXPECT_EQ(back, text);
    }
    EXPECT_EQ(LangUtils::BytesToBase64(EncodeUtils::GzipSign), EncodeUtils::Base64GZipSign);
}

TEST(EncodeUtils, BadInputGivesFalseAndEmptyText) {
    const std::string packed = EncodeUtils::EncodeGZipBase64("some text that is long enough");
    const std::string cases[] = {
        "plain text",
        packed.substr(0, 12),                // cut short, still Base64
        packed.substr(0, packed.size() - 1), // not Base64 any more
        "H4sI!!!!",
        "H4sIAAAAAAAAAAAAAAAAAAAAAAAA",                   // a gzip header of nothing
        packed.substr(0, packed.size() - 8) + "AAAAAAAA", // checksum and length trailer spoiled
    };
    for (const std::string& c : cases) {
        std::string result = "stale";
        EXPECT_FALSE(EncodeUtils::TryDecodeGZipBase64(c, result)) << c;
        EXPECT_EQ(result, "");
    }
}

TEST(LangUtils, Utf8AndBase64) {
    EXPECT_EQ(LangUtils::StringToBase64("abc"), "YWJj");
    EXPECT_EQ(LangUtils::StringToBase64("ab"), "YWI=");
    EXPECT_EQ(LangUtils::StringToBase64(""), "");
    EXPECT_EQ(LangUtils::StringFromBase64("0J/RgNC40LLQtdGC"), "Привет");
    EXPECT_EQ(LangUtils::StringFromBase64(" YW Jj\n"), "abc");
    // Padding may stand only at the very end and must complete a group of four, so "YW=j" and
    // "YQ==YQ==" both fail.
    for (const char* bad : {"YWJ", "YW=j", "Y===", "YWJj!", "====", "YQ==YQ=="})
        EXPECT_THROW(LangUtils::StringFromBase64(bad), Quarvel::Core::Utils::FormatException) << bad;
    const std::uint8_t malformed[] = {'a', 0xC3, 'b', 0xE2, 0x82, 0xF0, 0x9F, 0x98, 0x80, 0xFF};
    // A broken sequence becomes one replacement character and the byte after it is read afresh.
    // 0xC3 is replaced and 'b' survives; 0xE2 0x82 is cut short by 0xF0 and gives one replacement;
    // the four bytes from 0xF0 are a whole letter.
    EXPECT_EQ(LangUtils::StringFromBytes(malformed), "a\uFFFDb\uFFFD\U0001F600\uFFFD");
    // Each of the three bytes is replaced by U+FFFD, itself three bytes long, which makes 9.
    EXPECT_EQ(LangUtils::StringToBytes("\xED\xA0\x80").size(), 9u); // an encoded surrogate is malformed
}

TEST(LangUtils, Crc32OfReversedCodeUnits) {
    EXPECT_EQ(LangUtils::CRC32String("abc"), 0x1EB6E2BEu);
    EXPECT_EQ(LangUtils::CRC32String(""), 0u);
    const unsigned char a[] = {0x00, 0x61};
    // One code unit is hashed high byte first, so "a" counts as 00 61.
    EXPECT_EQ(LangUtils::CRC32String("a"), crc32(0, a, 2));
    EXPECT_EQ(LangUtils::crc_32_tab()[1], 0x77073096u);
    // A letter outside the first plane is two code units, taken in reverse.
    const unsigned char pair[] = {0xDE, 0x00, 0xD8, 0x3D};
    EXPECT_EQ(LangUtils::CRC32String("\U0001F600"), crc32(0, pair, 4));
    std::uint32_t crc = 0xFFFFFFFFu;
    // Repeats the sum for "abc" by hand: last letter first, high byte before low. The register
    // starts with all bits set and is inverted at the end, which gives the value CRC32String
    // returned above.
    for (std::uint32_t byte : {0x00u, 0x63u, 0x00u, 0x62u, 0x00u, 0x61u}) crc = LangUtils::UPDC32(byte, crc);
    EXPECT_EQ(~crc, 0x1EB6E2BEu);
}

} // namespace
} // namespace Ostrel::Utils
