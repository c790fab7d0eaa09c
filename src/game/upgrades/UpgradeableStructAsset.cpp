/*
 * Ties per-tier values to items of the city's shop: it looks the item up by key, computes the
 * numbers shown for a tier, and loads the value assets from JSON. The FromJson methods share
 * ReadTiers, which reads the key and the list and leaves each element to the ReadValue overload of
 * its type. List position is the tier number, so the order in the JSON decides which value a tier
 * gets. Lookups through FindShopItem throw for an unknown key, while the icon's Find() returns
 * none.
 */
#include "game/upgrades/UpgradeableStructAsset.h"

#include "core/config/ConfigJson.h"
#include "engine/resources/SpriteLibrary.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Quarvel::Game {

namespace Json = Configs::Json;

// Having no shop at all throws the same error as an unknown key. The result refers to an item the
// shop owns, so use it at once and don't keep it across a change of shop or a replaced item.
const UpgradeShop::Item& FindShopItem(const std::string& key, const std::string& reader) {
    const auto shop = UpgradeSeams::CityShop();
    const auto* item = shop ? shop->GetItem(key) : nullptr;
    if (!item) throw std::out_of_range(fmt::format("{0}: the city's upgrade shop has no item '{1}'", reader, key));
    return *item;
}

const UpgradeShop::Item& UpgradeableAsset::Item() const { return FindShopItem(key, ResourcePath()); }

float UpgradeableOrderTimeConfig::GetShopItemValue(std::int32_t tier) const {
    if (tiers.empty()) return 0.0F;
    const auto sum = [](const TimeConfig& config) { return config.fast + config.medium + config.slow; };
    // Adds the three bands of each tier and subtracts tier 0: 15 + 25 + 35 against 10 + 20 + 30
    // shows 15, and tier 0 itself shows 0. At() clamps, so a tier past the end shows the last
    // one's gain. neverExpires plays no part.
    return sum(At(tier)) - sum(tiers.front());
}

float UpgradeableBounds::GetShopItemValue(std::int32_t tier) const {
    if (tiers.empty()) return 0.0F;
    const auto& box = At(tier);
    // Extents are half sizes, hence the doubling: (1, 2, 0.5) gives 2 × 4 × 1 = 8.
    return (2.0F * box.extents.x) * (2.0F * box.extents.y) * (2.0F * box.extents.z);
}

Engine::Sprite UpgradeableIcon::Value() const {
    const auto name = Find();
    return name ? Engine::SpriteLibrary::Instance().Get(*name) : Engine::Sprite{};
}

namespace {

// These overloads must stay above ReadTiers. Its call depends on the element type, and for float
// and std::string only overloads declared before the template are found.
void ReadValue(const nlohmann::json& value, float& out, const std::string& path) { Json::Read(value, out, path); }
void ReadValue(const nlohmann::json& value, std::string& out, const std::string& path) { Json::Read(value, out, path); }

void ReadValue(const nlohmann::json& value, Modifier& out, const std::string& path) {
    if (!value.is_object()) Json::Fail(path, "expected an object", value);
    const Json::FieldReader r(value, path);
    r.Optional("baseValue", out.baseValue);
    r.Optional("additiveMultiplier", out.additiveMultiplier);
    r.Optional("multiplicativeMultiplier", out.multiplicativeMultiplier);
    r.Optional("flatBonus", out.flatBonus);
}

// Shared by rewards and times, which have the same three band names but different types. All three
// bands are required, so a tier can't leave one out.
void ReadBands(const nlohmann::json& value, auto& out, const std::string& path) {
    if (!value.is_object()) Json::Fail(path, "expected an object", value);
    const Json::FieldReader r(value, path);
    r.Required("fast", out.fast);
    r.Required("medium", out.medium);
    r.Required("slow", out.slow);
}
void ReadValue(const nlohmann::json& value, RewardConfig& out, const std::string& path) { ReadBands(value, out, path); }
void ReadValue(const nlohmann::json& value, TimeConfig& out, const std::string& path) {
    ReadBands(value, out, path);
    // Runs after ReadBands, which has already refused a value that is not an object.
    Json::FieldReader(value, path).Optional("neverExpires", out.neverExpires);
}

void ReadVector(const nlohmann::json& value, Engine::Vector3& out, const std::string& path) {
    if (!value.is_object()) Json::Fail(path, "expected an object {x, y, z}", value);
    const Json::FieldReader r(value, path);
    r.Optional("x", out.x);
    r.Optional("y", out.y);
    r.Optional("z", out.z);
}
void ReadValue(const nlohmann::json& value, Bounds& out, const std::string& path) {
    if (!value.is_object()) Json::Fail(path, "expected an object", value);
    // Center and extents may each be absent, but one that is found goes to ReadVector and must be
    // an object.
    if (const auto* center = Json::FieldReader(value, path).Find("center")) ReadVector(*center, out.center, Json::Member(path, "center"));
    if (const auto* extents = Json::FieldReader(value, path).Find("extents")) ReadVector(*extents, out.extents, Json::Member(path, "extents"));
}

// {"key": ..., "tiers": [...]}
template <typename Asset>
std::shared_ptr<Asset> ReadTiers(const nlohmann::json& json, const std::string& resourcePath) {
    if (!json.is_object()) Json::Fail("", "expected an object", json);
    auto asset = std::make_shared<Asset>(resourcePath);
    const Json::FieldReader reader(json, {});
    reader.Required("key", asset->key);
    const auto* tiers = reader.Find("tiers");
    if (!tiers || !tiers->is_array()) Json::Fail("tiers", "expected a list", tiers ? *tiers : nlohmann::json());
    // Sizes the list first so that each ReadValue fills a default-built element in place. An empty
    // list is accepted here, which is why the value methods check for empty tiers before calling
    // At().
    asset->tiers.resize(tiers->size());
    for (std::size_t i = 0; i < tiers->size(); ++i) ReadValue((*tiers)[i], asset->tiers[i], Json::Element("tiers", i));
    return asset;
}

} // namespace

std::shared_ptr<UpgradeableFloat> UpgradeableFloat::FromJson(const nlohmann::json& json, const std::string& resourcePath) {
    return ReadTiers<UpgradeableFloat>(json, resourcePath);
}
std::shared_ptr<UpgradeableModifier> UpgradeableModifier::FromJson(const nlohmann::json& json, const std::string& resourcePath) {
    return ReadTiers<UpgradeableModifier>(json, resourcePath);
}
std::shared_ptr<UpgradeableOrderRewardConfig> UpgradeableOrderRewardConfig::FromJson(const nlohmann::json& json, const std::string& resourcePath) {
    return ReadTiers<UpgradeableOrderRewardConfig>(json, resourcePath);
}
std::shared_ptr<UpgradeableOrderTimeConfig> UpgradeableOrderTimeConfig::FromJson(const nlohmann::json& json, const std::string& resourcePath) {
    return ReadTiers<UpgradeableOrderTimeConfig>(json, resourcePath);
}
std::shared_ptr<UpgradeableBounds> UpgradeableBounds::FromJson(const nlohmann::json& json, const std::string& resourcePath) {
    auto asset = ReadTiers<UpgradeableBounds>(json, resourcePath);
    // The fallback box is read apart from the tiers because it belongs to no tier: Value() returns
    // it while the item's tier is -1 or the list is empty. Left out, it stays a default Bounds.
    if (const auto* unavailable = Json::FieldReader(json, {}).Find("unavailable")) ReadValue(*unavailable, asset->unavailable, "unavailable");
    return asset;
}
// The names are loaded as plain strings; the sprite library is first asked in Value(), so a wrong
// name does not stop the load.
std::shared_ptr<UpgradeableIcon> UpgradeableIcon::FromJson(const nlohmann::json& json, const std::string& resourcePath) {
    return ReadTiers<UpgradeableIcon>(json, resourcePath);
}

} // namespace Quarvel::Game
