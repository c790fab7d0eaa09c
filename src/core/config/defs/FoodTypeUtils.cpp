/*
 * Parses the text of a food id into the enum and turns a failed parse into an exception quoting
 * that text.
 */
#include "core/config/defs/FoodTypeUtils.h"

#include "core/utils/Exceptions.h"

#include <string>

namespace Quarvel::Game {

FoodType FoodTypeUtils::FromString(std::string_view foodType) {
    if (auto parsed = Core::Utils::EnumTraits<FoodType>::TryParse(foodType, true)) return *parsed;
    throw Core::Utils::InvalidCastException("Cannot convert type 'FoodType' from food id " + std::string(foodType));
}

} // namespace Quarvel::Game
