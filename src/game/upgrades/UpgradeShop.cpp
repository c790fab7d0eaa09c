/*
 * Builds the upgrade shop from JSON and works out which tier of an item the player effectively
 * has, what comes next, and whether that is locked or recommended. An item joins authored tier
 * data with a saved record, fetched through UpgradeSeams on first use and kept until Reset. The
 * other answers rest on Tier(): the next tier is counted from it, and the lock and recommendation
 * checks compare that tier's data with the current level index. Items sit in a keyed map and an
 * ordered list that share the same objects, and AddItem keeps the two in step.
 */
#include "game/upgrades/UpgradeShop.h"

#include "core/config/ConfigJson.h"
#include "core/persistence/MonetizationStates.h"
#include "game/upgrades/UpgradeSeams.h"
#include "meta/upgrades/UpgradeType.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quarvel::Game {

namespace Json = Configs::Json;
using Core::Utils::EnumTraits;

void UpgradeShop::Item::TierData::ReadFields(const Json::FieldReader& r) {
    r.Optional("PriceCoins", PriceCoins);
    r.Optional("PriceCryst", PriceCryst);
    r.Optional("DeliveryTime", DeliveryTime);
    r.Optional("RecommendLevel", RecommendLevel);
    r.Optional("UnlocksAtLevel", UnlocksAtLevel);
    r.Optional("AutoUnlockAtLevel", AutoUnlockAtLevel);
}

namespace {

std::shared_ptr<Core::State::Upgrade> FetchRecord(const std::string& id) {
    auto* records = UpgradeSeams::Records();
    return records ? records->GetUpgradeData(id) : nullptr;
}

} // namespace

void UpgradeShop::Item::Reset() { upData = FetchRecord(Name); }

std::shared_ptr<Core::State::Upgrade> UpgradeShop::Item::UpData() const {
    // Only a null is fetched again, so an item asked before the records exist picks its record up
    // later. Once found, the pointer stays until Reset(), even if the owner swaps the record for
    // another.
    if (!upData) upData = FetchRecord(Name);
    return upData;
}

std::int32_t UpgradeShop::Item::Tier() const {
    const auto record = UpData();
    std::int32_t tier = record ? record->Tier() : -1;
    const std::int32_t level = UpgradeSeams::CurrentLevelIndex();
    // Steps down past automatic tiers whose level is still ahead and stops at the first other
    // tier. With saved tier 2 automatic from level 5 and tier 1 not automatic, level 3 gives 1. If
    // tier 0 is held back too, the result is -1, as for an item with no record.
    while (tier >= 0 && tier < TiersCount()) {
        const auto& data = tiers[static_cast<std::size_t>(tier)];
        if (!data.AutoUnlockAtLevel || level >= data.UnlocksAtLevel) break;
        --tier;
    }
    return tier;
}

// Not owned (-1) gives 0 and the last tier gives itself: with 3 tiers, tier 2 yields clamp(3, 0,
// 2) = 2. The empty case must leave first, because std::clamp is undefined when its upper bound is
// below the lower.
std::int32_t UpgradeShop::Item::NextTier() const {
    if (tiers.empty()) return 0;
    return std::clamp(Tier() + 1, 0, TiersCount() - 1);
}

const UpgradeShop::Item::TierData* UpgradeShop::Item::NextTierData() const {
    if (tiers.empty()) return nullptr;
    return &tiers[static_cast<std::size_t>(NextTier())];
}

std::int32_t UpgradeShop::Item::NextUnlockLevel() const {
    const auto* next = NextTierData();
    return next ? next->UnlocksAtLevel : 0;
}

// Only automatic tiers lock here. A saved tier that Tier() has just dropped for its level turns up
// again as the next tier, and so reads as locked.
bool UpgradeShop::Item::IsLocked() const {
    const auto* next = NextTierData();
    return next && next->AutoUnlockAtLevel && UpgradeSeams::CurrentLevelIndex() < next->UnlocksAtLevel;
}

bool UpgradeShop::Item::IsJournalLocked() const {
    if (OverrideJournalLock) return IsLocked();
    const auto* next = NextTierData();
    // Unlike IsLocked(), this ignores AutoUnlockAtLevel and includes the unlock level itself: a
    // tier with level 5 is still locked at index 5 and open at 6. An unlock level of 0 does not
    // lock.
    return next && next->UnlocksAtLevel >= 1 && next->UnlocksAtLevel >= UpgradeSeams::CurrentLevelIndex();
}

std::int32_t UpgradeShop::Item::RecommendLevel() const {
    // The last tier gets no recommendation: with 4 tiers, tier 1 returns the level of tier 2,
    // while tiers 2 and 3 return 0. An item without tiers or record also leaves here, since -1 >=
    // -2, before the null from NextTierData() could be dereferenced.
    if (IsLocked() || Tier() >= TiersCount() - 2) return 0;
    return NextTierData()->RecommendLevel;
}

bool UpgradeShop::Item::IsRecommended() const {
    const std::int32_t level = RecommendLevel();
    return level != 0 && UpgradeSeams::CurrentLevelIndex() >= level;
}

std::int32_t UpgradeShop::Recommendations::GetTier(std::int32_t step) const {
    if (step < 0 || static_cast<std::size_t>(step) >= values.size()) return -1;
    const auto& key = values[static_cast<std::size_t>(step)];
    // Counts earlier steps with the same id. In the plan a, b, a, c, a, step 4 has two earlier a's
    // and so stands for tier 3.
    return 1 + static_cast<std::int32_t>(std::count(values.begin(), values.begin() + step, key));
}

std::optional<std::string> UpgradeShop::Recommendations::RecommendedUpgrade(const UpgradeShop& shop) const {
    for (std::size_t step = 0; step < values.size(); ++step) {
        const Item* item = shop.GetItem(values[step]);
        if (!item || item->IsJournalLocked()) continue;
        const auto record = item->UpData();
        if (!record || record->Timer.IsActive()) continue;
        const std::int32_t tier = GetTier(static_cast<std::int32_t>(step));
        // Compares the saved tier, not the effective one, so a bought step stays done while Tier()
        // holds it back by level. The second test drops steps past the item's end: a third mention
        // asks for tier 3, which an item with 3 tiers (0 to 2) lacks.
        if (record->Tier() < tier && tier < item->TiersCount()) return values[step];
    }
    return std::nullopt;
}

std::shared_ptr<UpgradeShop> UpgradeShop::FromJson(const nlohmann::json& json, const std::string& resourcePath) {
    auto shop = std::make_shared<UpgradeShop>(resourcePath);
    if (!json.is_object()) Json::Fail("", "expected an object", json);
    const Json::FieldReader root(json, {});
    const auto* items = root.Find("items");
    // A missing list is reported as null. The loop below dereferences items, so this relies on
    // Fail not returning.
    if (!items || !items->is_object()) Json::Fail("items", "expected an object of upgrade items", items ? *items : nlohmann::json());
    for (auto it = items->begin(); it != items->end(); ++it) {
        const std::string path = Json::Member("items", it.key());
        if (!EnumTraits<Meta::UpgradeType>::TryParseExact(it.key()))
            Json::Fail(path, "unknown upgrade item (an item key is the name of an upgrade)", nlohmann::json(it.key()));
        if (!it.value().is_object()) Json::Fail(path, "expected an object", it.value());
        auto item = std::make_shared<Item>();
        item->Name = it.key();
        const Json::FieldReader reader(it.value(), path);
        reader.Optional("ShopOrder", item->ShopOrder);
        reader.Optional("hidden", item->hidden);
        reader.Optional("shopPreview", item->shopPreview);
        reader.Required("tiers", item->tiers);
        if (const auto* upgrades = reader.Find("upgrades"); upgrades && !upgrades->is_null()) {
            const std::string upgradesPath = reader.PathOf("upgrades");
            if (!upgrades->is_object()) Json::Fail(upgradesPath, "expected an object from attribute to value asset", *upgrades);
            for (auto entry = upgrades->begin(); entry != upgrades->end(); ++entry) {
                const std::string entryPath = Json::Member(upgradesPath, entry.key());
                Attribute attribute = Attribute::None;
                Json::Read(nlohmann::json(entry.key()), attribute, entryPath);
                std::shared_ptr<Configs::AUpgradeableAsset> asset;
                // A null or empty entry leaves asset null, yet the attribute is still added below.
                if (entry->is_string() && !entry->get_ref<const std::string&>().empty()) {
                    asset = Configs::LoadUpgradeableAsset(entry->get<std::string>());
                    if (!asset) Json::Fail(entryPath, "no asset at this path", *entry);
                } else if (!entry->is_null() && !entry->is_string()) {
                    Json::Fail(entryPath, "expected a resource path", *entry);
                }
                // Keys of a parsed JSON object are already distinct, so this can only fire when
                // two different keys read as the same attribute.
                if (!item->upgrades.TryAdd(attribute, asset)) Json::Fail(entryPath, "duplicate attribute", nlohmann::json(entry.key()));
            }
        }
        shop->AddItem(std::move(item));
    }
    if (const auto* recommendations = root.Find("recommendations"); recommendations && !recommendations->is_null()) {
        if (!recommendations->is_object()) Json::Fail("recommendations", "expected an object", *recommendations);
        Json::FieldReader(*recommendations, "recommendations").Optional("values", shop->recommendations.values);
    }
    return shop;
}

std::shared_ptr<UpgradeShop> UpgradeShop::LoadDefault() { return Configs::LoadDefaultAsset<UpgradeShop>("UpgradeShop", DefaultPath); }

UpgradeShop::Item* UpgradeShop::GetItem(const std::string& key) const {
    const auto* found = items.Find(key);
    return found ? found->get() : nullptr;
}

void UpgradeShop::AddItem(std::shared_ptr<Item> item) {
    if (auto* existing = items.Find(item->Name)) {
        // The list must be updated before the map entry, because the old pointer held there is
        // what finds the item's place. Replacing in place keeps the item's position.
        std::replace(_items.begin(), _items.end(), *existing, item);
        *existing = item;
        return;
    }
    // The map takes its copy first, as the next line moves item away.
    items.Set(item->Name, item);
    _items.push_back(std::move(item));
}

std::int32_t UpgradeShop::GetTier(const std::string& key) const {
    const Item* item = GetItem(key);
    return item ? item->Tier() : -1;
}

void UpgradeShop::Reset() {
    for (const auto& item : _items) item->Reset();
}

namespace {

std::string AttributeName(UpgradeAttribute attribute) { return EnumTraits<UpgradeAttribute>::ToString(attribute); }

} // namespace

std::vector<std::string> UpgradeShop::FindProblems() const {
    std::vector<std::string> problems;
    for (const auto& item : _items) {
        for (const auto& [attribute, asset] : item->upgrades) {
            const auto where = fmt::format("item {0}, {1}", item->Name, AttributeName(attribute));
            if (!asset) continue; // an empty entry changes nothing

            const auto& path = asset->ResourcePath();
            if (asset->TiersCount() < item->TiersCount())
                problems.push_back(
                    fmt::format("{0}: value asset '{1}' has {2} tiers, the item has {3}", where, path, asset->TiersCount(), item->TiersCount()));
            if (asset->key != item->Name || asset->attribute != attribute)
                problems.push_back(
                    fmt::format("{0}: value asset '{1}' is labelled {2}, {3}", where, path, asset->key, AttributeName(asset->attribute)));
            if (const auto* speed = dynamic_cast<const Configs::UpgradeableIsoVelocityAsset*>(asset.get())) {
                for (std::size_t t = 0; t < speed->tiers.size(); ++t)
                    if (!(speed->tiers[t].UnitsPerSec > 0.0F))
                        problems.push_back(
                            fmt::format("{0}: value asset '{1}' tier {2}: speed {3} must be above 0", where, path, t, speed->tiers[t].UnitsPerSec));
            }
        }
    }
    return problems;
}

} // namespace Quarvel::Game
