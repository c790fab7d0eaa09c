#pragma once

#include "core/config/ConfigAsset.h"
#include "core/utils/OrderedMap.h"
#include "meta/OffersIcons.h"
#include "meta/RewardType.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace Quarvel::Configs {

namespace Json {
class FieldReader;
}

// Sprites are named as in the sprite library; window and widget templates by their blueprint
// resource path.
struct PayoutIconsStruct {
    std::string Big;
    std::string Little;
    void ReadFields(const Json::FieldReader& reader);
};

struct OfferIconsStruct {
    std::string Main;
    std::string Shine; // may be empty
    void ReadFields(const Json::FieldReader& reader);
};

using OffersWindowsView = Core::Utils::OrderedMap<std::string, std::string>;
using OffersWidgetsView = Core::Utils::OrderedMap<std::string, std::string>;
using ShopBoosterConsumablesIcons = Core::Utils::OrderedMap<Core::State::RewardType, PayoutIconsStruct>;
using OffersImagesDict = Core::Utils::OrderedMap<Core::State::OffersIcons, OfferIconsStruct>;

// Pictures and templates of the offers; read directly, provides no record.
class OffersVisual : public ConfigAsset {
public:
    static constexpr const char* DefaultResourcesAssetPath = "Configs/OffersVisual";

    explicit OffersVisual(std::string resourcePath = DefaultResourcesAssetPath) : ConfigAsset(std::move(resourcePath)) {}

    // The asset, or null with an error in the log.
    static std::shared_ptr<OffersVisual> Load();
    static std::shared_ptr<OffersVisual> FromJson(const nlohmann::json& json, const std::string& resourcePath);

    OffersWindowsView offersWindows;
    OffersWidgetsView offersWidgets;
    PayoutIconsStruct crystalsConsumablesIcons;
    ShopBoosterConsumablesIcons boostersConsumablesIcons;
    OffersImagesDict offersImages;
};

} // namespace Quarvel::Configs
