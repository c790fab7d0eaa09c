#pragma once

#include "core/config/UpgradeableAssets.h"
#include "core/persistence/MonetizationStates.h"
#include "game/level/LevelServices.h"
#include "game/upgrades/UpgradeSeams.h"
#include "game/upgrades/UpgradeShop.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace QuarvelTest::UpgradeFakes {

// The saved upgrade records as the upgrades controller would hold them; counts the saves.
class FakeUpgradeRecords final : public Quarvel::Game::IUpgradeRecords {
public:
    std::shared_ptr<Quarvel::Core::State::Upgrade> GetUpgradeData(const std::string& id) override {
        auto& record = Records[id];
        if (!record) record = std::make_shared<Quarvel::Core::State::Upgrade>(id);
        return record;
    }
    void Save() override { ++Saves; }

    // Owned and shown tiers of one upgrade.
    void Set(const std::string& id, int tier, int shownTier = -1) {
        auto record = GetUpgradeData(id);
        record->SetTier(tier);
        record->ShownTier = shownTier;
    }

    std::map<std::string, std::shared_ptr<Quarvel::Core::State::Upgrade>> Records;
    int Saves = 0;
};

class FakeProgress final : public Quarvel::Game::IProgressState {
public:
    std::int32_t GetCurrentLevelIndex() const override { return Level; }
    std::int32_t Level = 0;
};

// A value asset made in place, without a file.
template <typename Asset, typename T>
std::shared_ptr<Asset> MakeValues(const std::string& key, Quarvel::Game::UpgradeAttribute attribute, std::vector<T> tiers) {
    auto asset =
        std::make_shared<Asset>("Test/" + key + "_" + Quarvel::Core::Utils::EnumTraits<Quarvel::Game::UpgradeAttribute>::ToString(attribute));
    asset->key = key;
    asset->attribute = attribute;
    asset->tiers = std::move(tiers);
    return asset;
}

// An item with `count` plain tiers and the given value assets.
inline std::shared_ptr<Quarvel::Game::UpgradeShop::Item>
MakeItem(const std::string& name, int count, std::initializer_list<std::shared_ptr<Quarvel::Configs::AUpgradeableAsset>> values = {}) {
    auto item = std::make_shared<Quarvel::Game::UpgradeShop::Item>();
    item->Name = name;
    item->tiers.resize(static_cast<std::size_t>(count));
    for (const auto& value : values) item->upgrades.Set(value->attribute, value);
    return item;
}

} // namespace QuarvelTest::UpgradeFakes
