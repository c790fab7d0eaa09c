/*
 * Checks when two tutorial conditions report themselves done: one compares a level id with the
 * player's current level, the other compares a wanted tier with the tier on record for an upgrade.
 * Level cases are derived from the live progress, while upgrade cases read from FakeRecords,
 * installed through UpgradeSeams before the condition is created and asked.
 */
#include "tutorials/TutorialsWorld.h"

#include "core/persistence/MonetizationStates.h"
#include "game/upgrades/UpgradeSeams.h"
#include "tutorials/TutorConditions.h"

#include <gtest/gtest.h>

#include <map>

namespace QuarvelTest {
namespace {

namespace T = Quarvel::Tutorials;
using Quarvel::Meta::UpgradeType;
using Quarvel::State::Common::LevelId;

// Saved upgrade records a test sets.
class FakeRecords final : public Quarvel::Game::IUpgradeRecords {
public:
    std::shared_ptr<Quarvel::Core::State::Upgrade> GetUpgradeData(const std::string& id) override {
        auto found = Records.find(id);
        // Null stands for an upgrade without a record, which the upgrade test tells apart from a
        // record at tier -1.
        return found == Records.end() ? nullptr : found->second;
    }
    void Save() override {}
    std::map<std::string, std::shared_ptr<Quarvel::Core::State::Upgrade>> Records;
};

class TutorConditionsTest : public TutorialsWorld {
protected:
    void SetUp() override {
        TutorialsWorld::SetUp();
        Start();
    }
};

TEST_F(TutorConditionsTest, TheLevelConditionWantsRegionLocationAndLevel) {
    auto condition = Engine::GameObject::Create("Level")->AddComponent<T::CurrentLevelIndexCondition>();
    const auto current = Quarvel::Core::State::ProgressController::Instance()->LevelId();
    struct Case {
        LevelId Id;
        bool Done;
    };
    // Each failing row changes one of the three parts, so a condition that ignored that part would
    // be caught by its row.
    const Case cases[] = {
        {current, true},
        {LevelId(current.Region, current.Location, current.Level + 1), false},
        {LevelId(current.Region, current.Location + 1, current.Level), false},
        {LevelId(current.Region + 1, current.Location, current.Level), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Id.Level);
        condition->levelId = c.Id;
        EXPECT_EQ(condition->IsDone(), c.Done);
    }
}

TEST_F(TutorConditionsTest, TheUpgradeConditionComparesTheOwnedTier) {
    auto records = std::make_shared<FakeRecords>();
    struct Case {
        const char* Name;
        std::optional<int> OwnedTier; // none: no record
        int Tier;
        bool Done;
    };
    // The tiers must be equal, not merely reached: tier 2 owned does not satisfy a wanted 1. A
    // wanted -1 is met by a record at -1 but not by a missing record.
    const Case cases[] = {
        {"no record", std::nullopt, -1, false}, {"not owned, default -1", -1, -1, true}, {"tier 0 owned, default -1", 0, -1, false},
        {"tier 0 owned, wants 0", 0, 0, true},  {"not owned, wants 0", -1, 0, false},    {"tier 2 owned, wants 1", 2, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The same records object serves all rows, so the one left by the row before has to go.
        records->Records.clear();
        if (c.OwnedTier) {
            auto upgrade = std::make_shared<Quarvel::Core::State::Upgrade>("HotdogStation");
            upgrade->SetTier(*c.OwnedTier);
            records->Records["HotdogStation"] = upgrade;
        }
        Quarvel::Game::UpgradeSeams::SetRecords(records);
        // Authored fields are set before the component wakes.
        auto object = Engine::GameObject::Create("Upgrade");
        object->SetActive(false);
        auto condition = object->AddComponent<T::CurrentUpgradeTierCondition>();
        condition->upgradeType = UpgradeType::HotdogStation;
        condition->tier = c.Tier;
        object->SetActive(true);
        EXPECT_EQ(condition->IsDone(), c.Done);
    }
}

} // namespace
} // namespace QuarvelTest
