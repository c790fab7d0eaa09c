/*
 * Looks up the asset behind an upgrade's attribute, and reads or marks the tiers kept in its
 * record. The shop and the records are both reached through Game::UpgradeSeams on each call, and
 * either may be absent; lookups then answer false, null or -1 instead of throwing. An upgrade type
 * without a name does throw, since the name is the key for both.
 */
#include "meta/upgrades/UpgradeValues.h"

#include "core/persistence/MonetizationStates.h"
#include "core/utils/Exceptions.h"
#include "game/upgrades/UpgradeSeams.h"

#include <fmt/format.h>

namespace Quarvel::Meta {

using Core::Utils::EnumTraits;

namespace {

// Null both when no record source is installed and when the source has no record for this id.
std::shared_ptr<Core::State::Upgrade> Record(UpgradeType type) {
    auto* records = Game::UpgradeSeams::Records();
    return records ? records->GetUpgradeData(UpgradeValues::GetUpgradeIdByType(type)) : nullptr;
}

} // namespace

std::string UpgradeValues::GetUpgradeIdByType(UpgradeType type) {
    const auto name = EnumTraits<UpgradeType>::NameOf(type);
    // The numbering has a gap, so a cast from 4 has no name and ends here.
    if (!name) throw Core::Utils::ArgumentException(fmt::format("Invalid {0} `{1}`", "UpgradeType", static_cast<std::int32_t>(type)));
    return std::string(*name);
}

bool UpgradeValues::TryGetUpgradableAsset(UpgradeType type, Attribute attribute, std::shared_ptr<Configs::AUpgradeableAsset>& asset) {
    asset = nullptr;
    const auto shop = Game::UpgradeSeams::CityShop();
    const auto* item = shop ? shop->GetItem(GetUpgradeIdByType(type)) : nullptr;
    const auto* entry = item ? item->upgrades.Find(attribute) : nullptr;
    if (entry) asset = *entry;
    // An entry can exist and still hold a null asset, so the asset itself decides the result.
    return asset != nullptr;
}

void UpgradeValues::ThrowNotFound(const char* what, const char* typeName, UpgradeType type, Attribute attribute, std::int32_t tier) {
    throw Core::Utils::InvalidOperationException(fmt::format("{0} {1} {2} {3} {4} not found in {5}", what, typeName,
                                                             EnumTraits<UpgradeType>::ToString(type), EnumTraits<Attribute>::ToString(attribute),
                                                             tier, "CityConfig"));
}

std::int32_t UpgradeValues::GetCurUpgradeTier(UpgradeType type) {
    const auto record = Record(type);
    return record ? record->Tier() : -1;
}

std::int32_t UpgradeValues::GetShownUpgradeTier(UpgradeType type) {
    const auto record = Record(type);
    return record ? record->ShownTier : -1;
}

// With an owned tier of 2 and a shown tier of 1 this is true; with both at -1 it is false.
bool UpgradeValues::HasNonShownUpgradeTier(UpgradeType type) {
    const auto record = Record(type);
    return record && record->ShownTier < record->Tier();
}

void UpgradeValues::SetUpgradeShownTier(UpgradeType type, std::int32_t tier) {
    const auto record = Record(type);
    if (!record) return;
    record->ShownTier = tier;
    // Records() needs no second null check: the record above could only have come from it.
    Game::UpgradeSeams::Records()->Save();
}

} // namespace Quarvel::Meta
