/*
 * Reads attribute text into numbers, booleans, vectors, colours and lists. Outer blanks are
 * trimmed before a value is read, and a number must use up the whole remaining text. Vectors and
 * lists share one splitter: an empty part makes a vector unreadable, while a list drops it.
 * Unreadable text gives an empty optional, which leaves the error message to the caller.
 */
#include "engine/blueprints/FieldText.h"

#include <cctype>
#include <charconv>

namespace Engine::FieldText {

std::string Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return std::string(text);
}

template <typename T>
static std::optional<T> ParseNumber(std::string_view text) {
    const std::string trimmed = Trim(text);
    T value{};
    const char* begin = trimmed.data();
    // from_chars takes no leading plus, so it is stepped over: "+5" reads as 5, and a lone "+"
    // leaves nothing to read and fails.
    if (!trimmed.empty() && trimmed[0] == '+') ++begin;
    const auto [end, error] = std::from_chars(begin, trimmed.data() + trimmed.size(), value);
    // Stopping early means leftover characters: "12px" is refused, and so is "1.5" as an int. A
    // value out of range for T sets the error.
    if (error != std::errc{} || end != trimmed.data() + trimmed.size() || trimmed.empty()) return std::nullopt;
    return value;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
    std::string lower = Trim(text);
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}

static std::vector<std::string> SplitBy(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // An empty text still gives one empty part, and "1,2," gives three, so ParseVector2 refuses
    // it.
    while (start <= text.size()) {
        const auto at = text.find(separator, start);
        parts.push_back(Trim(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start)));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

std::optional<Vector2> ParseVector2(std::string_view text) {
    const auto parts = SplitBy(text, ',');
    if (parts.size() != 2) return std::nullopt;
    const auto x = ParseFloat(parts[0]);
    const auto y = ParseFloat(parts[1]);
    if (!x || !y) return std::nullopt;
    return Vector2{*x, *y};
}

std::optional<Vector3> ParseVector3(std::string_view text) {
    const auto parts = SplitBy(text, ',');
    if (parts.size() != 3) return std::nullopt;
    const auto x = ParseFloat(parts[0]);
    const auto y = ParseFloat(parts[1]);
    const auto z = ParseFloat(parts[2]);
    if (!x || !y || !z) return std::nullopt;
    return Vector3{*x, *y, *z};
}

std::optional<Color> ParseColor(std::string_view text) {
    const std::string t = Trim(text);
    if ((t.size() != 7 && t.size() != 9) || t[0] != '#') return std::nullopt;
    std::uint8_t channels[4] = {0, 0, 0, 255};
    // Seven characters run this for i = 0 to 2 and leave alpha at 255; nine also read i = 3, the
    // alpha pair.
    for (std::size_t i = 0; i * 2 + 1 < t.size(); ++i) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(t.data() + 1 + i * 2, t.data() + 3 + i * 2, value, 16);
        // Both digits must be used: in "#1g0000" the first pair ends one character early and the
        // colour is refused.
        if (error != std::errc{} || end != t.data() + 3 + i * 2) return std::nullopt;
        channels[i] = static_cast<std::uint8_t>(value);
    }
    return Color::FromRgba8(channels[0], channels[1], channels[2], channels[3]);
}

std::vector<std::string> SplitList(std::string_view text) {
    std::vector<std::string> entries;
    for (auto& part : SplitBy(text, ';')) {
        if (!part.empty()) entries.push_back(std::move(part));
    }
    return entries;
}

} // namespace Engine::FieldText
