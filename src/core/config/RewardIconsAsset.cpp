/*
 * Builds the reward icon dictionary from JSON and lists its sprites.
 */
#include "core/config/RewardIconsAsset.h"

#include "core/config/ConfigEnumNames.h"
#include "core/config/ConfigJson.h"

namespace Quarvel::Configs {

std::shared_ptr<RewardIconsAsset> RewardIconsAsset::FromJson(const nlohmann::json& json, const std::string& resourcePath) {
    auto asset = std::make_shared<RewardIconsAsset>(resourcePath);
    Json::FieldReader(json, {}).Required("icons", asset->icons);
    return asset;
}

std::vector<std::string> RewardIconsAsset::Values() const {
    std::vector<std::string> values;
    values.reserve(icons.Size());
    // Sprites come in the dictionary's iteration order and are not made unique: two reward types
    // sharing a sprite yield it twice.
    for (const auto& entry : icons) values.push_back(entry.second);
    return values;
}

} // namespace Quarvel::Configs
