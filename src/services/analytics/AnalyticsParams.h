#pragma once

#include "core/utils/OrderedMap.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace Quarvel::Services {

// One analytics parameter's value; std::monostate is a parameter without a value.
using AnalyticsValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
// An event's parameters in the order they were added.
using AnalyticsParams = Core::Utils::OrderedMap<std::string, AnalyticsValue>;

// The value's default text: "True"/"False", decimal numbers with a point, texts as they are;
// empty without a value.
std::string ToText(const AnalyticsValue& value);
nlohmann::ordered_json ToJson(const AnalyticsValue& value);

// The number of characters (code points) of a UTF-8 text, and its first `count` characters.
std::size_t CharacterCount(std::string_view text);
std::string FirstCharacters(std::string_view text, std::size_t count);

} // namespace Quarvel::Services
