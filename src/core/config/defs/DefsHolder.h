#pragma once

#include "core/config/defs/AdDefs.h"
#include "core/config/defs/BoostersDefs.h"
#include "core/config/defs/CourierDefs.h"
#include "core/config/defs/CustomerOrderDefs.h"
#include "core/config/defs/DailyBonusDefs.h"
#include "core/config/defs/LivesDefs.h"
#include "core/config/defs/PlayerReturnDefs.h"
#include "core/config/defs/ProgressRewardInfo.h"
#include "core/config/defs/StationsDefs.h"
#include "meta/PriceInfo.h"

#include <pugixml.hpp>

#include <memory>
#include <string_view>

namespace Quarvel::Core {

// The ten sections of the definitions text "Configs/Defs", read once and never changed.
class DefsHolder {
public:
    static constexpr const char* ResourcePath = "Configs/Defs";

    Defs::CustomerOrderDefs CustomerOrderDefs;
    State::BoostersDefs BoostersDefs;
    Defs::StationsDefs StationsDefs;
    Defs::CourierDefs CourierDefs;
    State::LivesDefs LivesDefs;
    State::PlayerReturnDefs PlayerReturn;
    State::PriceInfo StartBalance;
    State::ProgressRewardInfo ProgressRewardInfo;
    State::AdDefs AdsDefs;
    State::DailyBonusDefs DailyBonusDefs;

    // Loads and reads "Configs/Defs"; a missing, empty or malformed text throws DefsException
    // "DefsHolder. Can't load assets defs!".
    static std::shared_ptr<DefsHolder> CreateFromAssets();
    // The same for a text in hand (tools, tests).
    static std::shared_ptr<DefsHolder> CreateFromText(std::string_view text);

    // Reads the sections from the "root" element; "player_return" and "daily_bonus" are required.
    DefsHolder& Load(pugi::xml_node node);
};

} // namespace Quarvel::Core
