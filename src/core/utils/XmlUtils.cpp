/*
 * Parses and writes attribute text, finds and adds child elements, and turns whole pugixml
 * documents into text and back. The header's TryParseText picks the bool, date-time and span
 * parsers by type; each sets its result to a default first, so a failed parse leaves a known
 * value. Lookups report absence as a null node or an empty list, while functions that need a node
 * throw through RequireNode.
 */
#include "core/utils/XmlUtils.h"

#include "core/utils/AsciiText.h"
#include "engine/Application.h"

#include <ostream>
#include <sstream>

namespace Ostrel::Utils::XmlUtils {
namespace {

// The bounds check comes before any read. On failure value may hold the digits read so far, so use
// it only after true.
bool Digits(std::string_view s, std::size_t at, std::size_t count, int& value) {
    value = 0;
    if (at + count > s.size()) return false;
    for (std::size_t i = at; i < at + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        value = value * 10 + (s[i] - '0');
    }
    return true;
}

} // namespace

bool ParseBoolText(std::string_view text, bool& result) {
    result = false;
    std::string_view t = Quarvel::Core::Utils::Ascii::Trim(text);
    if (Quarvel::Core::Utils::Ascii::EqualsIgnoreCase(t, "true")) {
        result = true;
        return true;
    }
    // result is already false here, so only recognition is reported: " False " succeeds, while "0"
    // fails and GetAttrValue falls back to its default.
    return Quarvel::Core::Utils::Ascii::EqualsIgnoreCase(t, "false");
}

std::optional<DateTime> ParseDateText(std::string_view s) {
    // "yyyy-MM-dd HH-mm" (16 characters) or "yyyy-MM-dd" (10 characters), nothing around them.
    if (s.size() != 16 && s.size() != 10) return std::nullopt;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    // The length check above makes these fixed positions readable. "2024-03-05 14-30" has
    // separators at 4, 7, 10 and 13; the short form leaves hour and minute at 0.
    if (!Digits(s, 0, 4, year) || s[4] != '-' || !Digits(s, 5, 2, month) || s[7] != '-' || !Digits(s, 8, 2, day)) return std::nullopt;
    if (s.size() == 16 && (s[10] != ' ' || !Digits(s, 11, 2, hour) || s[13] != '-' || !Digits(s, 14, 2, minute))) return std::nullopt;
    return DateTime::TryFromParts(year, month, day, hour, minute);
}

bool ParseDateTimeText(std::string_view text, DateTime& result) {
    result = DateTime::MinValue();
    std::int64_t seconds = 0;
    if (Quarvel::Core::Utils::TryParseNumber(text, seconds)) {
        // Seconds outside the years 1 to 9999 are never written; they read as unparsable.
        constexpr std::int64_t MinSeconds = -DateTime::UnixEpochTicks / TimeDelta::TicksPerSecond;
        constexpr std::int64_t MaxSeconds = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / TimeDelta::TicksPerSecond;
        // Testing the range here keeps ConvertFromUnixTimestamp from throwing; a number out of
        // range is not tried again as a date.
        if (seconds < MinSeconds || seconds > MaxSeconds) return false;
        result = TimeUtils::ConvertFromUnixTimestamp(seconds);
        return true;
    }
    if (auto date = ParseDateText(text)) {
        result = *date;
        return true;
    }
    return false;
}

bool ParseTimeDeltaText(std::string_view text, TimeDelta& result) {
    result = TimeDelta::Zero();
    std::int64_t ms = 0;
    // Beyond the tick range the span cannot be held: unparsable.
    constexpr std::int64_t MaxMs = 922'337'203'685'477;
    // At 10,000 ticks per millisecond, MaxMs gives 9,223,372,036,854,770,000 ticks, which fits in
    // 64 signed bits; one millisecond more would not.
    if (!Quarvel::Core::Utils::TryParseNumber(text, ms) || ms > MaxMs || ms < -MaxMs) return false;
    result = TimeDelta::FromMsLong(ms);
    return true;
}

bool HasAttrValue(pugi::xml_node node, const char* name) { return static_cast<bool>(node.attribute(name)); }

std::string GetNotEmptyStringAttr(pugi::xml_node node, const char* name) {
    pugi::xml_attribute attr = node.attribute(name);
    // Only emptiness is tested, so a single space passes.
    if (!attr || *attr.value() == '\0')
        throw XmlAttributeException(std::string("XmlUtils. GetNotEmptyStringAttr. string attribute wrong(") + name + ")");
    return attr.value();
}

void SetAttrText(pugi::xml_node elem, const char* name, std::string_view text) {
    RequireNode(elem, "elem");
    elem.remove_attribute(name);
    // The string copy supplies the terminator that set_value needs and a string_view may lack.
    elem.append_attribute(name).set_value(std::string(text).c_str());
}

// pugixml quietly ignores changes made through a null node, so this check turns lost data into an
// exception.
void RequireNode(pugi::xml_node node, const char* paramName) {
    if (!node) throw Quarvel::Core::Utils::ArgumentNullException(paramName);
}

pugi::xml_node SelectSingleNode(pugi::xml_node parent, const char* name) {
    if (!parent) return {};
    // Looks at direct children only and compares the name literally, not as XPath.
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && std::string_view(child.name()) == name) return child;
    return {};
}

pugi::xml_node SelectSingleNode(pugi::xml_node parent, const char* parentName, const char* name) {
    // Only the first parentName element is searched, even if a later one holds the child.
    return SelectSingleNode(SelectSingleNode(parent, parentName), name);
}

pugi::xml_node AddNewChild(pugi::xml_node parent, const char* name) {
    RequireNode(parent, "parent");
    return parent.append_child(name);
}

Engine::Vector2 CreateVectorFromNode(pugi::xml_node node) {
    RequireNode(node);
    // The int default makes GetAttrValue parse ints, widened afterwards; an axis that is missing
    // or does not parse becomes 0.
    return Engine::Vector2(static_cast<float>(GetAttrValue(node, "x", 0)), static_cast<float>(GetAttrValue(node, "y", 0)));
}

std::vector<std::string> LoadNodeList(pugi::xml_node node, const char* name, const char* attrName) {
    RequireNode(node);
    std::vector<std::string> list;
    // One child without the attribute throws and abandons the whole list.
    ForEachChild(node, name, [&](pugi::xml_node child) { list.push_back(GetNotEmptyStringAttr(child, attrName)); });
    return list;
}

std::vector<std::string> LoadNodeList(pugi::xml_node node, const char* parentName, const char* name, const char* attrName) {
    RequireNode(node);
    pugi::xml_node holder = SelectSingleNode(node, parentName);
    return holder ? LoadNodeList(holder, name, attrName) : std::vector<std::string>{};
}

std::filesystem::path XmlDocumentPathFromName(const std::string& name) { return Engine::Application::Instance().DataPath / name; }

XmlDocumentPtr TextToXmlDocument(std::string_view text) {
    auto doc = std::make_unique<pugi::xml_document>();
    pugi::xml_parse_result result = doc->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
    if (!result) return nullptr;
    // Well-formed means exactly one root element.
    int roots = 0;
    // pugixml accepts several top-level elements: "<a/><b/>" parses, but counts 2 roots and gives
    // null.
    for (pugi::xml_node child = doc->first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element) ++roots;
    if (roots != 1) return nullptr;
    return doc;
}

XmlDocumentPtr LoadXmlDocumentFromText(std::string_view text) noexcept {
    // An exception leaving a noexcept function ends the program, so a failed allocation becomes
    // the same null as malformed text.
    try {
        return TextToXmlDocument(text);
    } catch (...) {
        return nullptr;
    }
}

bool WriteXmlDocument(const pugi::xml_document& doc, std::ostream& out) {
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    // Flushing first lets a failed buffered write show in the stream state returned next.
    out.flush();
    return static_cast<bool>(out);
}

std::string XmlDocumentToString(const pugi::xml_document& doc) {
    std::ostringstream out;
    WriteXmlDocument(doc, out);
    return out.str();
}

} // namespace Ostrel::Utils::XmlUtils
