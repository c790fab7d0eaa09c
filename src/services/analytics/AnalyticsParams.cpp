/*
 * Turns analytics values into text or JSON, and measures or cuts UTF-8 text by characters instead
 * of bytes. std::visit picks the overload for the type held, and CharacterCount and
 * FirstCharacters share one test for bytes that continue a character. The text is not checked for
 * being valid UTF-8.
 */
#include "services/analytics/AnalyticsParams.h"

#include <fmt/format.h>

namespace Quarvel::Services {

namespace {
// UTF-8 continuation bytes have the top bits 10: 0x81 & 0xC0 gives 0x80, while the lead byte 0xD1
// gives 0xC0.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
} // namespace

std::string ToText(const AnalyticsValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        // fmt writes the shortest digits that read back as the same double, so 0.1 stays "0.1";
        // std::to_string would give "0.100000".
        std::string operator()(double d) const { return fmt::format("{}", d); }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, value);
}

nlohmann::ordered_json ToJson(const AnalyticsValue& value) {
    struct Visitor {
        // A missing value stays visible as JSON null, where ToText gives an empty text.
        nlohmann::ordered_json operator()(std::monostate) const { return nullptr; }
        nlohmann::ordered_json operator()(bool b) const { return b; }
        nlohmann::ordered_json operator()(std::int64_t i) const { return i; }
        nlohmann::ordered_json operator()(double d) const { return d; }
        nlohmann::ordered_json operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, value);
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) count += IsContinuation(c) ? 0 : 1;
    return count;
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuation(text[i])) continue;
        // The cut falls on the start of the next character, so none is split: for bytes D1 81 6F
        // and count 1, the loop stops at index 2 and returns D1 81.
        if (seen == count) return std::string(text.substr(0, i));
        ++seen;
    }
    return std::string(text);
}

} // namespace Quarvel::Services
