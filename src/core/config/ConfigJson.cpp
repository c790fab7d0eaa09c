#include "core/config/ConfigJson.h"

#include "core/utils/InvariantNumbers.h"

#include <cctype>
#include <limits>

namespace Quarvel::Configs::Json {

using Core::Utils::TryParseNumber;

std::string Describe(const json& value) {
    if (value.is_null()) return "nothing";
    std::string text = value.dump();
    constexpr std::size_t limit = 80;
    if (text.size() > limit) text = text.substr(0, limit) + "...";
    return text;
}

void Fail(const std::string& path, const std::string& problem, const json& value) {
    std::string message = "field `" + path + "`: " + problem;
    if (!value.is_null()) message += ", value " + Describe(value);
    throw ConfigFieldError(message);
}

std::string Member(const std::string& path, std::string_view name) { return path.empty() ? std::string(name) : path + "." + std::string(name); }

std::string Element(const std::string& path, std::size_t index) { return path + "[" + std::to_string(index) + "]"; }

const json* FieldReader::Find(std::string_view name) const {
    if (!_object.is_object()) return nullptr;
    auto found = _object.find(name);
    return found == _object.end() ? nullptr : &*found;
}

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

template <typename N>
bool IntegerFits(const json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<N>::max());
    const auto number = value.get<std::int64_t>();
    if constexpr (std::is_signed_v<N>) {
        return number >= std::numeric_limits<N>::min() && number <= std::numeric_limits<N>::max();
    } else {
        return number >= 0;
    }
}

template <typename N>
void ReadNumber(const json& value, N& out, const std::string& path, const char* expected) {
    if constexpr (std::is_floating_point_v<N>) {
        if (value.is_number()) {
            out = value.get<N>();
            return;
        }
    } else {
        if (value.is_number_integer() && IntegerFits<N>(value)) {
            out = value.get<N>();
            return;
        }
        // An integral value written as a real number (12.0).
        if (value.is_number_float() && TryParseNumber(value.dump(), out)) return;
    }
    if (value.is_string() && TryParseNumber(value.get_ref<const std::string&>(), out)) return;
    Fail(path, expected, value);
}

} // namespace

void Read(const json& value, bool& out, const std::string& path) {
    if (value.is_boolean()) {
        out = value.get<bool>();
        return;
    }
    if (value.is_number_integer() && (value.get<std::int64_t>() == 0 || value.get<std::int64_t>() == 1)) {
        out = value.get<std::int64_t>() == 1;
        return;
    }
    if (value.is_string()) {
        const std::string text = Lower(value.get_ref<const std::string&>());
        if (text == "true" || text == "1") {
            out = true;
            return;
        }
        if (text == "false" || text == "0") {
            out = false;
            return;
        }
    }
    Fail(path, "expected true or false", value);
}

void Read(const json& value, std::int32_t& out, const std::string& path) { ReadNumber(value, out, path, "expected a 32-bit integer"); }
void Read(const json& value, std::int64_t& out, const std::string& path) { ReadNumber(value, out, path, "expected a 64-bit integer"); }
void Read(const json& value, std::uint64_t& out, const std::string& path) { ReadNumber(value, out, path, "expected an unsigned integer"); }
void Read(const json& value, float& out, const std::string& path) { ReadNumber(value, out, path, "expected a number"); }

void Read(const json& value, std::string& out, const std::string& path) {
    if (value.is_string()) {
        out = value.get<std::string>();
        return;
    }
    // Sheet exports give numeric-looking cells as numbers.
    if (value.is_number()) {
        out = value.is_number_float() ? Core::Utils::NumberToString(value.get<double>()) : value.dump();
        return;
    }
    Fail(path, "expected a text", value);
}

void Read(const json& value, Engine::Vector2& out, const std::string& path) {
    Engine::Vector2 pair;
    if (value.is_array() && value.size() == 2) {
        Read(value[0], pair.x, Element(path, 0));
        Read(value[1], pair.y, Element(path, 1));
    } else if (value.is_object() && value.contains("x") && value.contains("y")) {
        Read(value["x"], pair.x, Member(path, "x"));
        Read(value["y"], pair.y, Member(path, "y"));
    } else if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        const auto separator = text.find(';');
        if (separator == std::string::npos || !TryParseNumber(std::string_view(text).substr(0, separator), pair.x) ||
            !TryParseNumber(std::string_view(text).substr(separator + 1), pair.y)) {
            Fail(path, "expected \"min;max\"", value);
        }
    } else {
        Fail(path, "expected [min, max]", value);
    }
    out = pair;
}

void Read(const json& value, State::Common::LevelId& out, const std::string& path) {
    State::Common::LevelId id;
    if (value.is_object()) {
        const FieldReader reader(value, path);
        reader.Required("region", id.Region);
        reader.Required("location", id.Location);
        reader.Required("level", id.Level);
    } else if (value.is_string() && State::Common::LevelId::ValidateString(value.get_ref<const std::string&>())) {
        id.LoadFromString(value.get_ref<const std::string&>());
    } else {
        Fail(path, "expected a level id {\"region\", \"location\", \"level\"} or \"r-l-n\"", value);
    }
    out = id;
}

json Write(const Engine::Vector2& value) { return json::array({value.x, value.y}); }

json Write(const State::Common::LevelId& value) { return json{{"region", value.Region}, {"location", value.Location}, {"level", value.Level}}; }

} // namespace Quarvel::Configs::Json
