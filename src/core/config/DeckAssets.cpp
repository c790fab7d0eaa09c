#include "core/config/DeckAssets.h"

#include "core/config/ConfigEnumNames.h"
#include "core/config/ConfigJson.h"

namespace Quarvel::Configs {

std::shared_ptr<IDDeckAsset> IDDeckAsset::FromJson(const nlohmann::json& json, const std::string& resourcePath) {
    auto asset = std::make_shared<IDDeckAsset>(resourcePath);
    Json::FieldReader(json, {}).Required("ids", asset->ids);
    return asset;
}

std::shared_ptr<OrderDeckAsset> OrderDeckAsset::FromJson(const nlohmann::json& json, const std::string& resourcePath) {
    auto asset = std::make_shared<OrderDeckAsset>(resourcePath);
    Json::FieldReader(json, {}).Required("foods", asset->foods);
    return asset;
}

} // namespace Quarvel::Configs
