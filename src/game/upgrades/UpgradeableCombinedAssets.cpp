/*
 * Combines several upgradeable values into one: sums of floats or rewards, a random reward between
 * two bounds, and a picture picked by the tiers of several shop items. The FromJson methods
 * resolve the referenced assets once at load, while Value() asks them again at each call, so a
 * changed tier shows at the next read. The icon holds item keys instead of assets and looks the
 * items up in the city's shop itself.
 */
#include "game/upgrades/UpgradeableCombinedAssets.h"

#include "core/config/ConfigJson.h"
#include "engine/Random.h"
#include "engine/resources/SpriteLibrary.h"

#include <cmath>
#include <cstdlib>

namespace Quarvel::Game {

namespace Json = Configs::Json;

// An empty list gives 0. Entries are dereferenced unchecked, so Parameters filled by hand must
// hold no nulls; ReadParameters rejects them at load.
float MultiplyUpgradableFloat::Value() const {
    float sum = 0.0F;
    for (const auto& parameter : Parameters) sum += parameter->Value();
    return sum;
}

RewardConfig MultiplyUpgradableRewardConfigOrder::Value() const {
    RewardConfig sum;
    for (const auto& parameter : Parameters) sum = sum + parameter->Value();
    return sum;
}

// Both ends are read once, then each band is drawn on its own, so fast may land near its low end
// while slow lands near its high end.
RewardConfig RandomUpgradeableOrderRewardConfig::Value() const {
    const RewardConfig low = min->Value();
    const RewardConfig high = max->Value();
    return {Engine::Random::Range(low.fast, high.fast), Engine::Random::Range(low.medium, high.medium), Engine::Random::Range(low.slow, high.slow)};
}

std::optional<std::string> MultiplyUpgradableIcon::Find() const {
    std::int64_t sum = 0;
    std::int64_t previousCount = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto& item = FindShopItem(keys[i], ResourcePath());
        // A first item that is not owned leaves sum at -1, and this check then gives no picture
        // when the next key is reached. The lookup above comes first, so an unknown key throws
        // even then.
        if (sum == -1 || item.tiers.empty()) return std::nullopt;
        const std::int64_t tier = item.Tier();
        const std::int64_t count = item.TiersCount();
        const auto power = static_cast<double>(i);
        sum += tier * std::llround(std::pow(static_cast<double>(count), power));
        // Takes back the surplus from multiplying by this item's own tier count instead of the
        // previous one's. With counts 3 and 4 and tiers 2 and 1, sum goes 2, then 2 + 1 × 4 = 6,
        // then 6 - 1 × (4 - 3) = 5, which equals 2 + 1 × 3.
        if (i > 0) sum -= std::llround(std::pow(static_cast<double>(tier * std::llabs(count - previousCount)), power));
        previousCount = count;
    }
    if (tiers.empty()) return std::nullopt;
    const auto last = static_cast<std::int64_t>(tiers.size()) - 1;
    // A sum past the end of the list shows the last picture, so too short a list repeats it rather
    // than failing.
    return tiers[static_cast<std::size_t>(std::clamp<std::int64_t>(sum, 0, last))];
}

Engine::Sprite MultiplyUpgradableIcon::Value() const {
    const auto name = Find();
    return name ? Engine::SpriteLibrary::Instance().Get(*name) : Engine::Sprite{};
}

namespace {

template <typename Asset, typename Parameter>
std::shared_ptr<Asset> ReadParameters(const nlohmann::json& json, const std::string& resourcePath) {
    if (!json.is_object()) Json::Fail("", "expected an object", json);
    auto asset = std::make_shared<Asset>(resourcePath);
    const Json::FieldReader reader(json, {});
    std::vector<std::string> paths;
    reader.Required("Parameters", paths);
    // Assets keep the order of the paths, and a path listed twice is added twice and so counts
    // twice in the sum.
    for (std::size_t i = 0; i < paths.size(); ++i) {
        auto parameter = Engine::Resources::Load<Parameter>(paths[i]);
        if (!parameter) Json::Fail(Json::Element("Parameters", i), "no asset at this path", nlohmann::json(paths[i]));
        asset->Parameters.push_back(std::move(parameter));
    }
    return asset;
}

} // namespace

std::shared_ptr<MultiplyUpgradableFloat> MultiplyUpgradableFloat::FromJson(const nlohmann::json& json, const std::string& resourcePath) {
    return ReadParameters<MultiplyUpgradableFloat, UpgradeableFloat>(json, resourcePath);
}

std::shared_ptr<MultiplyUpgradableRewardConfigOrder> MultiplyUpgradableRewardConfigOrder::FromJson(const nlohmann::json& json,
                                                                                                   const std::string& resourcePath) {
    return ReadParameters<MultiplyUpgradableRewardConfigOrder, UpgradeableOrderRewardConfig>(json, resourcePath);
}

std::shared_ptr<RandomUpgradeableOrderRewardConfig> RandomUpgradeableOrderRewardConfig::FromJson(const nlohmann::json& json,
                                                                                                 const std::string& resourcePath) {
    if (!json.is_object()) Json::Fail("", "expected an object", json);
    auto asset = std::make_shared<RandomUpgradeableOrderRewardConfig>(resourcePath);
    const Json::FieldReader reader(json, {});
    reader.AssetRef("min", asset->min, true);
    reader.AssetRef("max", asset->max, true);
    return asset;
}

std::shared_ptr<MultiplyUpgradableIcon> MultiplyUpgradableIcon::FromJson(const nlohmann::json& json, const std::string& resourcePath) {
    if (!json.is_object()) Json::Fail("", "expected an object", json);
    auto asset = std::make_shared<MultiplyUpgradableIcon>(resourcePath);
    const Json::FieldReader reader(json, {});
    // The order of keys matters: the first item moves the picture by one per tier, later ones by
    // larger steps. The picture list may be left out, and Find() then returns none.
    reader.Required("keys", asset->keys);
    reader.Optional("tiers", asset->tiers);
    return asset;
}

} // namespace Quarvel::Game
