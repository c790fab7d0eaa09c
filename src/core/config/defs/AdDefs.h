#pragma once

#include "core/utils/OrderedMap.h"
#include "core/utils/TimeDelta.h"
#include "meta/AdTypes.h"

#include <pugixml.hpp>

#include <cstdint>

namespace Quarvel::Core::State {

// One kind of rewarded ad: views allowed per period.
class AdInfo {
public:
    // As named by "name"; lookups use the map's key instead.
    AdTypes Type = AdTypes::NONE;
    Ostrel::State::Common::TimeDelta Cooldown;
    // 0: never available.
    std::int32_t Amount = 0;

    AdInfo& Load(pugi::xml_node node);
};

// Section "ads".
class AdDefs {
public:
    const Utils::OrderedMap<AdTypes, AdInfo>& AdInfoDict() const { return _adInfoDict; }

    // Throws DefsException "cant find ad info by type {0}".
    const AdInfo& GetAdInfoByType(AdTypes type) const;

    AdDefs& Load(pugi::xml_node node);

private:
    Utils::OrderedMap<AdTypes, AdInfo> _adInfoDict;
};

} // namespace Quarvel::Core::State
