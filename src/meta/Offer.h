#pragma once

#include "core/config/defs/RewardData.h"
#include "core/utils/OrderedMap.h"
#include "meta/LevelId.h"
#include "meta/OfferType.h"
#include "meta/OffersIcons.h"
#include "meta/StickerType.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quarvel::Core::State {

// One authored in-app pack: the store product id, what it grants and how it is presented.
class Offer {
public:
    std::string OfferId;
    RewardData Reward;
    Utils::OrderedMap<StickerType, bool> Stickers; // a kind counts when its key is present
    std::int32_t Discount = 0;
    std::string Widget;
    std::string Window;
    std::int32_t Lifetime = 0; // minutes
    bool EndOnPurchase = false;
    OffersIcons Image = OffersIcons::NONE;
    Core::State::OfferType OfferType = Core::State::OfferType::CyclicOffer;
    bool CanBeShownInBank = false;
    std::int32_t timeToSwitch_onExpiration = 0;
    std::int32_t timeToSwitch_onBuy = 0;
    std::string nextOffer_onBuy;
    std::string nextOffer_onExpiration;
    Quarvel::State::Common::LevelId forceShowOnLevel = Quarvel::State::Common::LevelId::Unknown;
    std::string disableConditionOfferId;

    bool HasSticker(StickerType type) const { return Stickers.Find(type) != nullptr; }
    std::string ToString() const { return "Offer: Id - " + OfferId; }

    // One row of the offers configuration: the fields by name, "Reward" as {"items": {...}},
    // "Stickers" as a list of kind names, "forceShowOnLevel" in the tables' "0-0-12" form.
    // A bad row throws std::invalid_argument naming the field.
    static std::shared_ptr<Offer> FromJson(const nlohmann::json& row);
    // Every row of a list; the row's index is in the message of a bad one.
    static std::vector<std::shared_ptr<Offer>> ListFromJson(const nlohmann::json& rows);
};

} // namespace Quarvel::Core::State
