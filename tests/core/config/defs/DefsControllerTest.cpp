/*
 * Builds a definitions controller on a fresh game state and checks what Init() leaves behind, both
 * in the controller and in the static members that other code reads. The levels come from
 * LevelsListProvider, which a test may replace before Init(), while LevelsListAsset is loaded
 * separately. The region tests construct change events, which look their regions up by index in
 * the shared regions data and hold null where nothing is found.
 */
#include "core/config/defs/DefsController.h"
#include "core/GameState.h"
#include "core/config/LevelsListAsset.h"
#include "core/config/RegionsConfigAsset.h"
#include "events/MetaEvents.h"
#include "meta/RegionsLayout.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using Quarvel::Core::DefsController;
using Quarvel::Core::GameState;
namespace Configs = Quarvel::Configs;

class ListProvider final : public Configs::IConfigDataProvider<Configs::LevelsListConfigData> {
public:
    std::shared_ptr<Configs::LevelsListConfigData> GetConfigData() override { return Data; }
    std::shared_ptr<Configs::LevelsListConfigData> Data = std::make_shared<Configs::LevelsListConfigData>();
};

class DefsControllerTest : public QuarvelTest::TestWorld {
protected:
    // Init() runs here rather than in the fixture's set-up, so a test can replace the static
    // providers first. The caller owns the controller, and state outlives it because it belongs to
    // the fixture.
    std::unique_ptr<DefsController> Build() {
        auto controller = std::make_unique<DefsController>(state);
        controller->Init();
        return controller;
    }
    GameState state;
};

TEST_F(DefsControllerTest, InitGathersTheShippedDefinitions) {
    auto defs = Build();
    EXPECT_EQ(DefsController::Instance(), defs.get());
    EXPECT_EQ(defs->LevelsDefs().Levels().size(), DefsController::LevelsListAsset->levels.size());
    EXPECT_GT(defs->LocksDefs().Locks().Size(), 0U);
    EXPECT_FALSE(defs->DefsHolder().BoostersDefs.Boosteres().empty());
    // Level ids read the configured regions from now on.
    EXPECT_EQ(Quarvel::State::Common::RegionsLayout::Current(), DefsController::RegionsConfigData->GetConfigData().get());
}

TEST_F(DefsControllerTest, AProviderSetBeforeInitIsUsedWhileTheAssetStillComesFromItsPath) {
    auto provider = std::make_shared<ListProvider>();
    auto row = std::make_shared<Configs::LevelConfigData>();
    row->Goals = Configs::GoalConfigData{};
    provider->Data->Levels = {row};
    DefsController::LevelsListProvider = provider;
    auto defs = Build();
    EXPECT_EQ(defs->LevelsDefs().Levels().size(), 1U);
    EXPECT_EQ(DefsController::LevelsListAsset, Configs::LevelsListAsset::LoadDefault());
    // One level from the replaced provider against more than one in the asset shows that the two
    // are filled independently.
    EXPECT_GT(DefsController::LevelsListAsset->levels.size(), 1U);
}

TEST_F(DefsControllerTest, RegionChangedLooksBothRegionsUp) {
    auto defs = Build();
    const auto regions = DefsController::RegionsConfigData->GetConfigData();
    const Quarvel::Events::Region_Changed change(0, 1);
    EXPECT_EQ(change.OldIndex, 0);
    EXPECT_EQ(change.NewIndex, 1);
    EXPECT_EQ(change.OldRegionInfo, regions->TryGetRegionByIndex(0));
    ASSERT_NE(change.OldRegionInfo, nullptr);
    EXPECT_EQ(change.NewRegionInfo, nullptr); // the shipped world has one region
    // An index before the first region gives null instead of an exception.
    const Quarvel::Events::Region_Changed outside(-1, 0);
    EXPECT_EQ(outside.OldRegionInfo, nullptr);
}

TEST(RegionChangedTest, WithoutRegionsNothingIsFound) {
    // There is no fixture here, so the shutdown drops whatever an earlier test left running.
    Engine::Application::Shutdown();
    const Quarvel::Events::Region_Changed change(0, 0);
    EXPECT_EQ(change.OldRegionInfo, nullptr);
    EXPECT_EQ(change.NewRegionInfo, nullptr);
}

} // namespace
