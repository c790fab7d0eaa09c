/*
 * Builds the upgradeable value assets, which hold a key, an attribute and a list of tiers, from
 * JSON. The FromJson methods share one template, ReadAsset, and overload resolution on the tier's
 * value type picks the matching ReadTier. LoadUpgradeableAsset serves callers that know only a
 * path: it looks at the document's "kind" and then loads the path again as that class.
 */
#include "core/config/UpgradeableAssets.h"

#include "core/config/ConfigEnumNames.h"
#include "core/config/ConfigJson.h"

namespace Quarvel::Configs {

namespace {

using Json::FieldReader;

// The plain number overloads exist so that ReadAsset can call ReadTier for simple and structured
// tiers alike.
void ReadTier(const nlohmann::json& value, std::int32_t& out, const std::string& path) { Json::Read(value, out, path); }
void ReadTier(const nlohmann::json& value, float& out, const std::string& path) { Json::Read(value, out, path); }

// Checked before a FieldReader is made over the value, so a tier of the wrong shape is reported
// under its own path and not as a missing field.
void RequireObject(const nlohmann::json& value, const std::string& path) {
    if (!value.is_object()) Json::Fail(path, "expected an object", value);
}

void ReadTier(const nlohmann::json& value, Game::RewardConfig& out, const std::string& path) {
    RequireObject(value, path);
    const FieldReader reader(value, path);
    reader.Required("fast", out.fast);
    reader.Required("medium", out.medium);
    reader.Required("slow", out.slow);
}

void ReadTier(const nlohmann::json& value, Game::TimeConfig& out, const std::string& path) {
    RequireObject(value, path);
    const FieldReader reader(value, path);
    reader.Required("fast", out.fast);
    reader.Required("medium", out.medium);
    reader.Required("slow", out.slow);
    // Unlike the three times, this flag may be left out of a tier.
    reader.Optional("neverExpires", out.neverExpires);
}

void ReadTier(const nlohmann::json& value, VelocityConfig& out, const std::string& path) {
    RequireObject(value, path);
    const FieldReader reader(value, path);
    reader.Required("UnitsPerSec", out.UnitsPerSec);
    reader.Required("MphInShop", out.MphInShop);
}

// Asset must offer a constructor from a path, a ValueType with a ReadTier overload declared above,
// and the members key, attribute and tiers.
template <typename Asset>
std::shared_ptr<Asset> ReadAsset(const nlohmann::json& json, const std::string& resourcePath) {
    auto asset = std::make_shared<Asset>(resourcePath);
    const FieldReader reader(json, {});
    reader.Optional("key", asset->key);
    reader.Optional("attribute", asset->attribute);
    const auto* tiers = reader.Find("tiers");
    // Fail must not return here, because the next check dereferences tiers. There is no value to
    // show for an absent field, so a null JSON value is passed.
    if (!tiers) Json::Fail("tiers", "missing field", nlohmann::json());
    if (!tiers->is_array()) Json::Fail("tiers", "expected a list", *tiers);
    // Tiers keep the order of the list. An empty list is accepted and leaves the asset without
    // tiers.
    for (std::size_t i = 0; i < tiers->size(); ++i) {
        // A fresh value for each element keeps an optional field, such as neverExpires, from
        // carrying over from the tier before.
        typename Asset::ValueType value{};
        ReadTier((*tiers)[i], value, Json::Element("tiers", i));
        asset->tiers.push_back(value);
    }
    return asset;
}

} // namespace

std::shared_ptr<UpgradeableSlotsAsset> UpgradeableSlotsAsset::FromJson(const nlohmann::json& json, const std::string& resourcePath) {
    return ReadAsset<UpgradeableSlotsAsset>(json, resourcePath);
}
std::shared_ptr<UpgradeableTimeSecAsset> UpgradeableTimeSecAsset::FromJson(const nlohmann::json& json, const std::string& resourcePath) {
    return ReadAsset<UpgradeableTimeSecAsset>(json, resourcePath);
}
std::shared_ptr<UpgradeableRewardAsset> UpgradeableRewardAsset::FromJson(const nlohmann::json& json, const std::string& resourcePath) {
    return ReadAsset<UpgradeableRewardAsset>(json, resourcePath);
}
std::shared_ptr<UpgradeableTimeConfigAsset> UpgradeableTimeConfigAsset::FromJson(const nlohmann::json& json, const std::string& resourcePath) {
    return ReadAsset<UpgradeableTimeConfigAsset>(json, resourcePath);
}
std::shared_ptr<UpgradeableIsoVelocityAsset> UpgradeableIsoVelocityAsset::FromJson(const nlohmann::json& json, const std::string& resourcePath) {
    return ReadAsset<UpgradeableIsoVelocityAsset>(json, resourcePath);
}

std::shared_ptr<AUpgradeableAsset> LoadUpgradeableAsset(const std::string& resourcePath) {
    const auto json = Engine::Resources::LoadJson(resourcePath);
    // A document that can't be had gives null, while one with an unusable kind throws below;
    // callers have to handle both.
    if (!json) return nullptr;
    // A document that is not an object has no members to search, so it is treated like one without
    // a kind.
    const auto kind = json->is_object() ? json->find("kind") : json->end();
    // A missing or non-string kind becomes an empty name, which matches none of the classes below
    // and ends in the throw.
    const std::string name = kind != json->end() && kind->is_string() ? kind->get<std::string>() : std::string();
    // The names are compared exactly, case included. A new upgradeable class needs its own line
    // here to be loadable by path alone.
    if (name == "UpgradeableSlotsAsset") return Engine::Resources::Load<UpgradeableSlotsAsset>(resourcePath);
    if (name == "UpgradeableTimeSecAsset") return Engine::Resources::Load<UpgradeableTimeSecAsset>(resourcePath);
    if (name == "UpgradeableRewardAsset") return Engine::Resources::Load<UpgradeableRewardAsset>(resourcePath);
    if (name == "UpgradeableTimeConfigAsset") return Engine::Resources::Load<UpgradeableTimeConfigAsset>(resourcePath);
    if (name == "UpgradeableIsoVelocityAsset") return Engine::Resources::Load<UpgradeableIsoVelocityAsset>(resourcePath);
    // The message tells the two failures apart: without a kind it says "nothing", while a kind of
    // 5 or an unknown name is described as found.
    throw Engine::ResourceError(resourcePath, "kind: expected the class of an upgradeable value, found " +
                                                  (kind == json->end() ? std::string("nothing") : Json::Describe(*kind)));
}

} // namespace Quarvel::Configs
