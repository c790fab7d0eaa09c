#pragma once

#include "meta/BoosterName.h"

#include <pugixml.hpp>

#include <cstdint>
#include <vector>

namespace Quarvel::Core::State {

// One booster: the stock a player starts with and the pack sold for crystals.
class BoosterInfo {
public:
    BoosterName Name = BoosterName::None;
    std::int32_t StartCount = 99;
    std::int32_t PriceCryst = 500;
    std::int32_t PackAmount = 5;

    BoosterInfo& Load(pugi::xml_node node);
};

// Section "boosters". The game uses the first entry of a name.
class BoostersDefs {
public:
    const std::vector<BoosterInfo>& Boosteres() const { return _boosteres; }

    BoostersDefs& Load(pugi::xml_node node);
    static BoostersDefs FromNode(pugi::xml_node node);

private:
    std::vector<BoosterInfo> _boosteres;
};

} // namespace Quarvel::Core::State
