/*
 * Checks at which level features open, and that the level and the meta-game core ask the same
 * locks controller. The fixture puts a small lock table in place of the shipped one; Start then
 * loads a hand-written save at a chosen level, and the answers follow from that level and the
 * table. The last test leaves the fixture aside and takes controllers from the container, to see
 * that repeated reloads keep the same objects and pay the start balance once.
 */
#include "meta/MetaWorld.h"

#include "core/ProjectInstaller.h"
#include "core/config/LocksDefsAsset.h"
#include "engine/di/ProjectContext.h"
#include "game/level/LevelServices.h"
#include "meta/BoostersController.h"
#include "meta/LocksController.h"
#include "meta/ProgressController.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using Quarvel::Core::State::LockId;
using Quarvel::Core::State::LocksController;
using Quarvel::State::Common::LevelId;

// A locks table of the test's own; the level list is the shipped one (first likes goal at 24).
class LocksControllerTest : public MetaWorld {
protected:
    void SetUp() override {
        MetaWorld::SetUp();
        auto asset = std::make_shared<Quarvel::Configs::LocksDefsAsset>("Test/Locks");
        asset->locks->Locks[LockId::MainMenu] = LevelId(0, 0, 1);
        asset->locks->Locks[LockId::DailyBonus] = LevelId(0, 0, 5);
        // Differs from the 24 of the level list on purpose: the answers at levels 2 to 23 then
        // tell which of the two decides.
        asset->locks->Locks[LockId::Likes] = LevelId(0, 0, 2);
        // A static provider, so it is set before Start creates the controllers that work with it.
        Quarvel::Core::DefsController::LocksDataProvider = asset;
    }
    // Progress supplies the player's level that the locks are compared with.
    void AddRows(GameState::Registrations& rows) override {
        rows.push_back(GameState::Constructed<LocksController>("locks"));
        rows.push_back(GameState::Constructed<Quarvel::Core::State::ProgressController>("progress"));
    }
    static LocksController& Locks() { return *LocksController::Instance(); }
    // Writes the same level into the progress, region and location elements. The start balance is
    // marked as applied, so the save looks like that of a player who has already begun.
    static std::string SaveAt(int level) {
        return fmt::format(R"(<root version="4"><balance start_balance_applied="True"/><progress region="0" location="0" level="{0}">)"
                           R"(<region name="City" region="0" location="0" level="{0}"><location name="Downtown" region="0" location="0" level="{0}">)"
                           R"(</location></region></progress></root>)",
                           level);
    }
};

struct LockCase {
    int Level;
    bool DailyBonusLocked;
    bool LikesLocked;
    bool MainMenuLocked;
};

class LocksOpeningTest : public LocksControllerTest, public ::testing::WithParamInterface<LockCase> {};

// A feature is open from its own level on, not from the one after: the daily bonus is set to 5, so
// it is locked at 4 and open at 5.
TEST_P(LocksOpeningTest, FeaturesOpenAtTheirLevels) {
    const LockCase& c = GetParam();
    Start(SaveAt(c.Level));
    EXPECT_EQ(Locks().IsLocked(LockId::DailyBonus), c.DailyBonusLocked);
    EXPECT_EQ(Locks().IsUnlocked(LockId::DailyBonus), !c.DailyBonusLocked);
    // The likes open with the first level that has a likes goal, not with the table.
    EXPECT_EQ(Locks().IsLocked(LockId::Likes), c.LikesLocked);
    // The table's entry is still returned as it stands, although IsLocked does not go by it for
    // the likes.
    EXPECT_EQ(Locks().GetLevelIdByLockId(LockId::Likes), LevelId(0, 0, 2));
    // The level and the meta-game core ask the same controller.
    EXPECT_EQ(Quarvel::Game::LevelServices::Current().Locks->IsLocked(LockId::MainMenu), c.MainMenuLocked);
    EXPECT_EQ(Quarvel::Core::State::MetaGateways::Locks()->IsLocked(LockId::MainMenu), c.MainMenuLocked);
}

// The levels lie on both sides of each opening: 0 and 1 for the main menu, 4 and 5 for the daily
// bonus, 23 and 24 for the likes.
INSTANTIATE_TEST_SUITE_P(Levels, LocksOpeningTest,
                         ::testing::Values(LockCase{0, true, true, true}, LockCase{1, true, true, false}, LockCase{4, true, true, false},
                                           LockCase{5, false, true, false}, LockCase{23, false, true, false}, LockCase{24, false, false, false},
                                           LockCase{51, false, false, false}));

TEST_F(LocksControllerTest, AFeatureTheTableLacksIsAnError) {
    Start(SaveAt(3));
    // Written as try and catch because the text is checked too, which EXPECT_THROW does not do.
    try {
        (void)Locks().IsLocked(LockId::Ads);
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "cant find levelId by lock id Ads");
    }
    // A lookup of the level fails in the same way as the question whether the feature is locked; a
    // missing entry counts neither as open nor as closed.
    EXPECT_THROW((void)Locks().GetLevelIdByLockId(LockId::Emoji), std::logic_error);
    // A booster whose feature is locked is not available; one without a lock entry throws.
    EXPECT_THROW((void)Quarvel::Core::State::BoostersController::IsBoosterAvailable(Quarvel::Core::State::BoosterName::Sale), std::logic_error);
}

// The container's singles are the same objects on every Reload: each must be its class's
// Instance again afterwards.
TEST_F(StateWorld, AContainerControllerIsItsInstanceAfterEverReload) {
    using namespace Quarvel::Core;
    // Sets up the container, so it comes before the first Resolve.
    ProjectInstaller::Configure();
    auto& container = Engine::DI::ProjectContext::Instance();
    auto state = container.Resolve<GameState>();
    state->SetSaveStorage(Storage);
    // Two kinds of rows are mixed: the definitions and the clock are constructed by the state,
    // while the other three are the container's own objects.
    state->SetRegistrations({GameState::Constructed<DefsController>("defs"), GameState::Constructed<TimeController>("time"),
                             GameState::FromContainer<State::BalanceController>("balance"),
                             GameState::FromContainer<State::BoostersController>("boosters"),
                             GameState::FromContainer<State::ProgressController>("progress")});
    // The first pass loads for the first time; the later ones show that a reload neither replaces
    // the objects nor repeats the start gifts.
    for (int reload = 0; reload < 3; ++reload) {
        state->Reload(false);
        EXPECT_EQ(State::BalanceController::Instance(), container.Resolve<State::BalanceController>().get()) << reload;
        EXPECT_EQ(State::BoostersController::Instance(), container.Resolve<State::BoostersController>().get()) << reload;
        EXPECT_EQ(State::ProgressController::Instance(), container.Resolve<State::ProgressController>().get()) << reload;
        // Ends the test here if there is no instance, before the next checks dereference it.
        ASSERT_NE(State::BalanceController::Instance(), nullptr);
        // Reloaded from the save written last, with the start balance paid once.
        EXPECT_EQ(State::BalanceController::Instance()->GetSoftCurrency(), 500) << reload;
        // Still the start count of 2: giving it again on each reload would make 4 on the second
        // pass.
        EXPECT_EQ(State::BoostersController::Instance()->GetBoosterCount(State::BoosterName::Sale), 2) << reload;
    }
}

} // namespace
} // namespace QuarvelTest
