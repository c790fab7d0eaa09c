/*
 * Checks when a change of the current level or of an upgrade's tier is announced, and in what
 * order. The fixture subscribes to three kinds of event and turns each into a short text in one
 * list, so a test compares whole sequences, including an empty one. Levels are announced when set
 * and when loaded, tiers only when set.
 */
#include "SaveRecordsSupport.h"

#include "events/EventManager.h"
#include "events/MetaEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace QuarvelTest {
namespace {

namespace X = Ostrel::Utils::XmlUtils;
namespace S = Quarvel::Core::State;
namespace E = Quarvel::Events;
using Ostrel::Events::EventManager;
using Quarvel::State::Common::LevelId;

// Region 1, location 0, level 10 gives "1-0-10".
std::string Text(const LevelId& id) { return std::to_string(id.Region) + "-" + std::to_string(id.Location) + "-" + std::to_string(id.Level); }

// Records the change events of the records in the order they arrive.
class RecordEventsTest : public SaveWorld {
protected:
    void SetUp() override {
        SaveWorld::SetUp();
        // The handlers write through this, so they must not be called once the fixture is gone.
        EventManager::Subscribe<E::Region_Changed>(nullptr, EventManager::Action<E::Region_Changed>::FromCallable([this](const E::Region_Changed& e) {
                                                       Heard.push_back("Region " + std::to_string(e.OldIndex) + ">" + std::to_string(e.NewIndex));
                                                   }));
        EventManager::Subscribe<E::Level_Changed>(nullptr, EventManager::Action<E::Level_Changed>::FromCallable([this](const E::Level_Changed& e) {
                                                      Heard.push_back("Level " + Text(e.OldLevelId) + ">" + Text(e.NewLevelId));
                                                  }));
        EventManager::Subscribe<E::Upgrades_UpgradeTierChange>(
            nullptr, EventManager::Action<E::Upgrades_UpgradeTierChange>::FromCallable(
                         [this](const E::Upgrades_UpgradeTierChange& e) { Heard.push_back("Tier " + e.Name); }));
    }
    std::vector<std::string> Heard;
};

TEST_F(RecordEventsTest, SettingOrLoadingTheCurrentLevelFiresTheRegionChangeFirstThenTheLevelChange) {
    struct Case {
        const char* Name;
        LevelId From;
        LevelId To;
        std::vector<std::string> Heard;
    };
    // A region event needs a different region number: going from 0-0-3 to 0-1-4 changes the
    // location and gives the level event alone.
    const Case cases[] = {
        {"another region", LevelId(0, 0, 9), LevelId(1, 0, 10), {"Region 0>1", "Level 0-0-9>1-0-10"}},
        {"the same region", LevelId(0, 0, 3), LevelId(0, 1, 4), {"Level 0-0-3>0-1-4"}},
        {"an equal level", LevelId(2, 1, 7), LevelId(2, 1, 7), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        S::Progress::LevelProgressState progress;
        progress.SetLevelId(c.From);
        // Moving to the starting level can fire events of its own; they are dropped so that only
        // the step from From to To is compared.
        Heard.clear();
        progress.SetLevelId(c.To);
        EXPECT_EQ(progress.GetLevelId(), c.To);
        EXPECT_EQ(Heard, c.Heard);
    }

    // Loading sets the level read, from the level held before.
    S::Progress::LevelProgressState progress;
    Heard.clear();
    progress.Load(X::LoadXmlDocumentFromText(R"(<progress region="2" location="0" level="4"/>)")->document_element());
    // A new state holds 0-0-0, so loading 2-0-4 counts as a change of both region and level.
    EXPECT_EQ(Heard, (std::vector<std::string>{"Region 0>2", "Level 0-0-0>2-0-4"}));
    Heard.clear();
    S::Progress::LevelProgressState fresh;
    fresh.Load(X::LoadXmlDocumentFromText(R"(<progress region="0" location="0" level="0"/>)")->document_element());
    // The level loaded equals the one a new state holds, so nothing is announced.
    EXPECT_TRUE(Heard.empty());
}

TEST_F(RecordEventsTest, ATierChangeFiresOnlyWhenTheValueChangesAndNeverOnLoad) {
    S::Upgrade upgrade("Packaging");
    upgrade.SetTier(0);
    upgrade.SetTier(0);
    upgrade.SetTier(2);
    EXPECT_EQ(upgrade.Tier(), 2);
    // Three calls give two events: the first 0 already differs from the tier of a new upgrade, the
    // second 0 changes nothing, and 2 is a change again.
    EXPECT_EQ(Heard, (std::vector<std::string>{"Tier Packaging", "Tier Packaging"}));

    Heard.clear();
    upgrade.Load(X::LoadXmlDocumentFromText(R"(<upgrade name="Packaging" tier="3"/>)")->document_element());
    EXPECT_EQ(upgrade.Tier(), 3);
    EXPECT_TRUE(Heard.empty());
}

} // namespace
} // namespace QuarvelTest
