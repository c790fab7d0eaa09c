#pragma once

#include "core/utils/TimeDelta.h"
#include "meta/PriceInfo.h"

#include <pugixml.hpp>

#include <cstdint>

namespace Quarvel::Core::State {

// Section "lives".
class LivesDefs {
public:
    // Also what a new player starts with.
    std::int32_t MaxLives = 5;
    Ostrel::State::Common::TimeDelta LiveRestoreTime = Ostrel::State::Common::TimeDelta::FromMin(30);
    PriceInfo LivePrice{0, 10};

    LivesDefs& Load(pugi::xml_node node);
};

} // namespace Quarvel::Core::State
