#pragma once

#include "engine/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::FieldText {

// The text forms of blueprint values. Each returns none for text it cannot read.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "true"/"false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);
// "x,y" and "x,y,z".
std::optional<Vector2> ParseVector2(std::string_view text);
std::optional<Vector3> ParseVector3(std::string_view text);
// "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);
// "a;b;c", blanks around entries trimmed, empty entries dropped.
std::vector<std::string> SplitList(std::string_view text);
std::string Trim(std::string_view text);

} // namespace Engine::FieldText
