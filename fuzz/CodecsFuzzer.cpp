// Feeds arbitrary text to the XML value readers, the number parsers, the formatter and the text
// codecs. Besides crashes and sanitizer reports it checks a few invariants (a written number
// reads back, packing round-trips) and traps when one breaks.
#include "core/utils/EncodeUtils.h"
#include "core/utils/EnumTraits.h"
#include "core/utils/Format.h"
#include "core/utils/InvariantNumbers.h"
#include "core/utils/LangUtils.h"
#include "core/utils/XmlUtils.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// An enum of the fuzzer's own, to run the enum paths of the readers, the dictionary loader and the
// formatter.
enum class FuzzKind { NONE = 0, SODA = 1, Day_2 = 2 };
QUARVEL_ENUM_NAMES(FuzzKind, "Fuzz.FuzzKind", NONE, SODA, Day_2)

namespace X = Ostrel::Utils::XmlUtils;
using Ostrel::State::Common::TimeDelta;

// A trap stops the process whether or not asserts are compiled in, so the fuzzer records the input
// as a crash.
void Check(bool condition) {
    if (!condition) __builtin_trap();
}

// Text the parser refuses is a valid outcome and ends the check. The written form is never
// compared with the input, only the values are: "42" reads as 42, is written and must read as 42
// again.
template <typename T>
void ReadsBackWhatItWrites(std::string_view text) {
    T value{};
    if (!Quarvel::Core::Utils::TryParseNumber(text, value)) return;
    T back{};
    const std::string written = Quarvel::Core::Utils::NumberToString(value);
    Check(Quarvel::Core::Utils::TryParseNumber(written, back));
    // Integers must come back equal. Floating-point values are only held to agree on being NaN, so
    // a digit lost in writing does not trap; NaN could not be compared with == anyway.
    if constexpr (std::is_integral_v<T>) Check(back == value);
    else Check(std::isnan(value) == std::isnan(back));
}

// Most results are dropped, since a refusal is fine and only a crash matters. The locals start
// unset, so date and span may be used only after their reader returned true.
void ReadAttributeAsEveryType(pugi::xml_node node, const char* name) {
    bool b;
    std::int32_t i32;
    std::int64_t i64;
    std::uint32_t u32;
    std::uint64_t u64;
    float f;
    double d;
    std::string s;
    X::DateTime date;
    TimeDelta span;
    FuzzKind kind;
    X::TryGetAttrValue(node, name, b);
    X::TryGetAttrValue(node, name, i32);
    X::TryGetAttrValue(node, name, i64);
    X::TryGetAttrValue(node, name, u32);
    X::TryGetAttrValue(node, name, u64);
    X::TryGetAttrValue(node, name, f);
    X::TryGetAttrValue(node, name, d);
    X::TryGetAttrValue(node, name, s);
    if (X::TryGetAttrValue(node, name, date)) {
        // A date that reads writes as whole seconds, which read back.
        pugi::xml_document doc;
        // Written to a document of its own, so the node whose attributes the caller is walking
        // does not change. The date read back is not compared with the first, because a fraction
        // of a second is not kept.
        pugi::xml_node e = doc.append_child("e");
        X::AddAttrValue(e, "d", date);
        X::DateTime back;
        Check(X::TryGetAttrValue(e, "d", back));
    }
    if (X::TryGetAttrValue(node, name, span)) {
        pugi::xml_document doc;
        pugi::xml_node e = doc.append_child("e");
        span.Save(e);
        // Unlike the date, the span has to come back equal.
        Check(TimeDelta{}.Load(e) == span);
        (void)span.Pretty();
        (void)span.PrettyWithDays();
    }
    X::TryGetAttrValue(node, name, kind);
}

void FuzzXml(std::string_view text) {
    // Null means the text did not parse, which is an ordinary result for arbitrary input.
    auto doc = X::LoadXmlDocumentFromText(text);
    if (!doc) return;
    pugi::xml_node root = doc->document_element();
    // Covers the document element with the siblings after it, then the element's direct children.
    // Nothing recurses, so deeply nested input adds no further attribute reads.
    for (pugi::xml_node child = root; child; child = child.next_sibling()) {
        for (pugi::xml_attribute attr : child.attributes()) ReadAttributeAsEveryType(child, attr.name());
    }
    for (pugi::xml_node child : root.children())
        for (pugi::xml_attribute attr : child.attributes()) ReadAttributeAsEveryType(child, attr.name());
    // Each loader has its own try, so one refusal does not keep the next from running. Only the
    // listed exception types count as a refusal; another type escapes and ends the run as a
    // finding.
    try {
        (void)X::LoadNodeDict(root, "d", 0);
    } catch (const X::XmlAttributeException&) {
    }
    try {
        (void)X::LoadNodeEnumDict<FuzzKind>(root, "g", "r", [](const std::string&) { return TimeDelta{}; });
    } catch (const X::XmlAttributeException&) {
    } catch (const Quarvel::Core::Utils::ArgumentException&) {
    }
    try {
        (void)X::LoadNodeList(root, "s", "id");
    } catch (const X::XmlAttributeException&) {
    }
    (void)X::LoadNodeList(root, "i", "v", 0.0f);
    (void)X::CreateVectorFromNode(root);
    // What is written parses again.
    Check(X::LoadXmlDocumentFromText(X::XmlDocumentToString(*doc)) != nullptr);
}

void FuzzValues(std::string_view text) {
    pugi::xml_document doc;
    pugi::xml_node node = doc.append_child("n");
    // c_str() ends at the first zero byte, so the bytes 12, zero, ab reach the attribute as "12",
    // while the number parsers below get the full view.
    node.append_attribute("a").set_value(std::string(text).c_str());
    ReadAttributeAsEveryType(node, "a");
    ReadsBackWhatItWrites<std::int32_t>(text);
    ReadsBackWhatItWrites<std::uint64_t>(text);
    ReadsBackWhatItWrites<float>(text);
    ReadsBackWhatItWrites<double>(text);
    (void)Quarvel::Core::Utils::EnumTraits<FuzzKind>::TryParse(text);
}

void FuzzFormat(std::string_view text) {
    using namespace Quarvel::Core::Utils;
    // The input is the format string and the arguments are fixed, so its placeholders may or may
    // not match one of the six.
    try {
        (void)Format(text, 42, -1.5, 0.1f, true, "s", FuzzKind::SODA);
    } catch (const FormatException&) {
    }
    // Only short input is also tried as the format of a single value; longer text has already been
    // through Format above.
    if (text.size() > 64) return;
    for (const FormatArg& arg : {MakeFormatArg(-123456789), MakeFormatArg(1e-7), MakeFormatArg(3.5f), MakeFormatArg(1u)}) {
        try {
            (void)FormatValue(arg, text);
        } catch (const FormatException&) {
        }
    }
}

void FuzzCodecs(std::string_view text) {
    using Ostrel::Utils::EncodeUtils;
    using Ostrel::Utils::LangUtils;
    // The result is ignored, as arbitrary text will seldom decode; the decoder only has to refuse
    // it without crashing.
    std::string unpacked;
    EncodeUtils::TryDecodeGZipBase64(text, unpacked);
    try {
        (void)LangUtils::StringFromBase64(text);
    } catch (const Quarvel::Core::Utils::FormatException&) {
    }
    (void)LangUtils::CRC32String(text);
    // Arbitrary bytes need not be valid text, so the checks compare with this converted form and
    // not with the input. Converting it a second time must change nothing.
    const std::string clean = LangUtils::StringFromBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    Check(LangUtils::StringFromBytes(LangUtils::StringToBytes(clean)) == clean);
    Check(LangUtils::FromUtf16(LangUtils::ToUtf16(clean)) == clean);
    // The raw input is encoded here, yet the result must equal clean: decoding has to apply the
    // same conversion as StringFromBytes. The gzip pair below is held to the same rule.
    Check(LangUtils::StringFromBase64(LangUtils::StringToBase64(text)) == clean);
    std::string back;
    Check(EncodeUtils::TryDecodeGZipBase64(EncodeUtils::EncodeGZipBase64(text), back));
    Check(back == clean);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Input above 65536 bytes is skipped to bound the time of one run.
    if (size > 1 << 16) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // All four get the same text, so input that is not XML still reaches the number, format and
    // codec checks.
    FuzzValues(text);
    FuzzXml(text);
    FuzzFormat(text);
    FuzzCodecs(text);
    return 0;
}
