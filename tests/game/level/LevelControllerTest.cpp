/*
 * Checks how the level controller picks a level for an index, follows level and lobby events,
 * decides on auto start and scans or deals orders. Most tests build a small level list through a
 * provider, so the definitions and the controller run on known rows, while the dealing test uses
 * the shipped data. Definitions have to be initialised before the controller that reads them. The
 * last test covers the city config holder on its own.
 */
#include "game/LevelFakes.h"

#include "core/GameState.h"
#include "core/config/defs/DefsController.h"
#include "core/config/defs/DefsException.h"
#include "engine/AsyncOperation.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "events/EventManager.h"
#include "events/LevelEvents.h"
#include "game/level/CityConfig.h"
#include "game/level/LevelController.h"

#include <gtest/gtest.h>

#include <set>

namespace QuarvelTest {
namespace {

using Game::LevelController;
using Ostrel::Events::EventManager;
using Quarvel::Core::DefsController;
using Quarvel::Core::GameState;

// Hands out the same data object on each call, so rows added to Data before Init are the ones the
// definitions read.
class ListProvider final : public Configs::IConfigDataProvider<Configs::LevelsListConfigData> {
public:
    std::shared_ptr<Configs::LevelsListConfigData> GetConfigData() override { return Data; }
    std::shared_ptr<Configs::LevelsListConfigData> Data = std::make_shared<Configs::LevelsListConfigData>();
};

// Keeps each load operation it is shown, so a test can count the restarts and later ask whether a
// load has finished.
class RecordingLoadingScreen final : public Game::ILoadingScreen {
public:
    void Show(std::shared_ptr<Engine::AsyncOperation> load) override { Loads.push_back(std::move(load)); }
    std::vector<std::shared_ptr<Engine::AsyncOperation>> Loads;
};

class LevelControllerTest : public LevelTestWorld {
protected:
    // count levels, of which those with index % every == 0 are repeatable.
    void Build(int count, int every) {
        auto provider = std::make_shared<ListProvider>();
        for (int i = 0; i < count; ++i) {
            auto row = std::make_shared<Configs::LevelConfigData>();
            row->Id = i + 1;
            // Checking every first avoids a modulo by zero and makes 0 mean no repeatable level.
            // Build(100, 5) marks 0, 5, ... 95, which is 20 levels.
            row->IsRepeatable = every > 0 && i % every == 0;
            // Only index 3 is hard, so a list needs at least four rows to contain a hard level.
            row->IsHard = i == 3;
            row->Goals = Configs::GoalConfigData{};
            provider->Data->Levels.push_back(row);
        }
        // The provider is static and has to be in place before Init reads the level list.
        DefsController::LevelsListProvider = provider;
        defs = std::make_unique<DefsController>(state);
        defs->Init();
        level = std::make_unique<LevelController>(state);
        level->Init();
    }
    void TearDown() override {
        // Reset ends the event listening before the object goes away, and the level goes before
        // the definitions it reads. A test may have reset it already, so a second Reset has to be
        // harmless.
        if (level) level->Reset();
        level.reset();
        defs.reset();
        LevelTestWorld::TearDown();
    }

    GameState state;
    std::unique_ptr<DefsController> defs;
    std::unique_ptr<LevelController> level;
};

// An index past the list picks by index % 20 from the shuffled repeatable levels. Indices 100 to
// 119 therefore meet each of the 20 once, and 120 lands on the same level as 100.
TEST_F(LevelControllerTest, PastTheDefinedLevelsTheRepeatableOnesCycleInOneShuffledOrder) {
    Build(100, 5); // 20 repeatable
    const auto& levels = defs->LevelsDefs().Levels();
    EXPECT_EQ(&level->GetLevelInfo(99), &levels[99]);
    // Collects addresses, not values, so two levels with equal content still count as two.
    std::set<const Defs::LevelInfo*> seen;
    for (int index = 100; index < 120; ++index) {
        const auto& info = level->GetLevelInfo(index);
        EXPECT_TRUE(info.IsRepeatable);
        seen.insert(&info);
    }
    EXPECT_EQ(seen.size(), 20U);
    EXPECT_EQ(&level->GetLevelInfo(120), &level->GetLevelInfo(100));
    EXPECT_EQ(&level->GetLevelInfo(101), &level->GetRepeatingLevelInfo(101));
    EXPECT_NE(&level->GetLevelInfo(101), &level->GetLevelInfo(100));
    // The index itself picks, not its distance past the list: 100 % 20 is 0, as is 20 % 20.
    EXPECT_EQ(&level->GetRepeatingLevelInfo(20), &level->GetLevelInfo(100));
}

TEST_F(LevelControllerTest, ALevelListWithoutRepeatableLevelsIsAClearError) {
    Build(3, 0);
    // The last defined index still works without repeatable levels; only index 3, the first one
    // past the list, needs them.
    EXPECT_EQ(&level->GetLevelInfo(2), &defs->LevelsDefs().Levels()[2]);
    try {
        (void)level->GetLevelInfo(3);
        FAIL() << "no error";
    } catch (const Quarvel::Core::Defs::DefsException& e) {
        EXPECT_NE(std::string(e.what()).find("No repeatable level"), std::string::npos) << e.what();
    }
}

TEST_F(LevelControllerTest, TheActiveLevelFollowsTheProgress) {
    Build(5, 1);
    // The index is changed after Init, so the controller has to ask for the progress on each call
    // and not remember it.
    Progress->Index = 3;
    EXPECT_EQ(&level->GetActiveLevelInfo(), &defs->LevelsDefs().Levels()[3]);
    EXPECT_TRUE(level->CurLevelIsHard());
    Progress->Index = 2;
    EXPECT_FALSE(level->CurLevelIsHard());
}

TEST_F(LevelControllerTest, FlagsFollowTheLevelAndLobbyEvents) {
    Build(1, 1);
    const auto* info = &defs->LevelsDefs().Levels()[0];
    EventManager::Fire(Quarvel::Events::Lobby_WillStart{});
    EXPECT_TRUE(level->IsStartingLobby());
    EXPECT_FALSE(level->IsPlayingLevel());
    EventManager::Fire(Quarvel::Events::Lobby_DidStart{});
    EXPECT_FALSE(level->IsStartingLobby());
    EventManager::Fire(Quarvel::Events::Level_WillStart(info));
    EXPECT_TRUE(level->IsPlayingLevel());
    EventManager::Fire(Quarvel::Events::Level_WillEnd(true, info));
    EXPECT_FALSE(level->IsPlayingLevel());
    EXPECT_FALSE(level->IsStartingLobby());

    // After Reset the same event that raised the playing flag above must leave it down, and the
    // static instance is cleared.
    level->Reset(); // no longer listens
    EventManager::Fire(Quarvel::Events::Level_WillStart(info));
    EXPECT_FALSE(level->IsPlayingLevel());
    EXPECT_EQ(LevelController::Instance(), nullptr);
}

TEST_F(LevelControllerTest, AutoStartFollowsTheLastRestartAndTheMainMenuLock) {
    Build(1, 1);
    // An empty scene under index 1 gives the restart something to load, so the operation can be
    // done after a few frames.
    App().Scenes().RegisterScene(1, "Level", [](Engine::Scene&) {});
    auto loading = std::make_shared<RecordingLoadingScreen>();
    Game::LevelServices::Current().Loading = loading;

    EXPECT_FALSE(level->AutoStartLevel());
    level->RestartLobby(true);
    EXPECT_TRUE(level->AutoStartLevel());
    ASSERT_EQ(loading->Loads.size(), 1U);
    Frames(3);
    EXPECT_TRUE(loading->Loads[0]->IsDone());
    EXPECT_TRUE(level->AutoStartLevel()); // survives the reload
    level->RestartLobby(false);
    EXPECT_FALSE(level->AutoStartLevel());
    // The locked main menu wins over the last restart: RestartLobby(false) had just turned auto
    // start off, and the lock turns it on again.
    Locks->Locked.insert(LockId::MainMenu);
    EXPECT_TRUE(level->AutoStartLevel());
}

TEST_F(LevelControllerTest, OrderScansReadTheLevelsOrders) {
    Build(1, 1);
    EXPECT_FALSE(level->HasAnyOrderWithDirtyDishes());
    Defs::OrderInfo plain;
    plain.OrderItems = {FoodType::SODA};
    Orders->Orders = {plain};
    // An order without a dirty dishes time does not count, so merely having an order is not
    // enough.
    EXPECT_FALSE(level->HasAnyOrderWithDirtyDishes());
    EXPECT_TRUE(level->HasAnyOrderWithFood(FoodType::SODA));
    EXPECT_FALSE(level->HasAnyOrderWithFood(FoodType::FRIES));
    Defs::OrderInfo dishes;
    dishes.OrderItems = {FoodType::FRIES, FoodType::HOTDOG};
    dishes.DirtyDishesTime = Quarvel::Core::Defs::TimeDelta::FromSec(2.0F);
    Orders->Orders.push_back(dishes);
    EXPECT_TRUE(level->HasAnyOrderWithDirtyDishes());
    EXPECT_TRUE(level->HasAnyOrderWithFood(FoodType::HOTDOG));
    // Puts the default orders service back in place of the fake; the scan then finds no food
    // instead of failing.
    Game::LevelServices::Current().Orders = Game::LevelServices::Defaults().Orders; // no orders controller: no orders
    EXPECT_FALSE(level->HasAnyOrderWithFood(FoodType::HOTDOG));
}

TEST_F(LevelControllerTest, TheGameStateRegistersItUnderLevel) {
    const auto& table = GameState::DefaultRegistrations();
    const auto row = std::find_if(table.begin(), table.end(), [](const auto& r) { return r.Key == "level"; });
    ASSERT_NE(row, table.end());
    ASSERT_TRUE(row->Create);
    Build(1, 1);
    // The controller registers itself as a static instance, so the fixture's one is reset and
    // destroyed before the table creates another. The definitions from Build stay.
    level->Reset();
    level.reset();
    auto made = row->Create(state);
    EXPECT_NE(dynamic_cast<LevelController*>(made.get()), nullptr);
    made->Reset();
}

TEST_F(LevelControllerTest, ANewGameStateDealsFromTheAuthoredDecksAgain) {
    // The shipped level list and decks.
    defs = std::make_unique<DefsController>(state);
    defs->Init();
    const auto& first = defs->LevelsDefs().Levels()[0];
    const auto& second = defs->LevelsDefs().Levels()[1];
    // Each run gets a new controller and the same seed. The first level is dealt twice within a
    // run, so decks already drawn from show up in the result, and a deck left used by the first
    // run would change the second.
    const auto deal = [&] {
        level = std::make_unique<LevelController>(state);
        level->Init();
        Engine::Random::Seed(77);
        std::vector<std::string> ids;
        for (const auto* info : {&first, &second, &first})
            for (const auto& order : level->GenerateOrders(*info)) ids.push_back(order.ClientId + "@" + order.PreferredPlaceId);
        level->Reset();
        return ids;
    };
    const auto run = deal();
    EXPECT_FALSE(run.empty());
    EXPECT_EQ(deal(), run);
}

class CountingShop final : public Game::IUpgradeShop {
public:
    void Reset() override { ++Resets; }
    int Resets = 0;
};

using CityConfigTest = TestWorld;

TEST_F(CityConfigTest, TheHolderResetsItsShopOnceAndServesItsConfig) {
    EXPECT_EQ(Game::CityConfig::Instance(), nullptr);
    auto shop = std::make_shared<CountingShop>();
    auto config = std::make_shared<Game::CityConfig>();
    config->upgradeShop = shop;
    auto object = Engine::GameObject::Create("City");
    // The object stays inactive until the holder has its config; activating it is what resets the
    // shop, and by then the shop must be reachable.
    object->SetActive(false);
    auto holder = object->AddComponent<Game::CityConfigHolder>();
    holder->config = config;
    object->SetActive(true);
    EXPECT_EQ(shop->Resets, 1);
    EXPECT_EQ(Game::CityConfig::Instance(), config);
    // Asking for the instance must not reset the shop a second time.
    EXPECT_EQ(shop->Resets, 1);
}

} // namespace
} // namespace QuarvelTest
