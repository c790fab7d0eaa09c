/*
 * Checks that LevelViewsBuilder gives the objects of a level their views exactly once and shows
 * the interface only while a level runs. The fixture makes a small map with one soda station and
 * one courier and then builds on it, so the builder finds both in place. The tests fire level and
 * lobby events or tap a bag slot, then count the components in the scene or read the models behind
 * them.
 */
#include "game/views/ClientsWorld.h"

#include "core/config/defs/DefsHolder.h"
#include "core/config/defs/LevelsDefs.h"
#include "engine/GameObject.h"
#include "engine/iso/IsoObject.h"
#include "engine/iso/IsoWorld.h"
#include "engine/ui/CanvasGroup.h"
#include "events/LevelEvents.h"
#include "game/boosters/BoosterFader.h"
#include "game/boosters/DroneAnimation.h"
#include "game/couriers/FoodCourier.h"
#include "game/stations/FoodStation.h"
#include "game/stations/StationsController.h"
#include "game/views/ClientLookView.h"
#include "game/views/CourierBagSlotView.h"
#include "game/views/LevelViewsBuilder.h"
#include "game/views/StationHintView.h"
#include "game/views/StationTimerIcon.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using EventManager = Ostrel::Events::EventManager;
namespace Events = Quarvel::Events;

class LevelViewsBuilderTest : public ClientsWorld {
protected:
    void SetUp() override {
        ClientsWorld::SetUp();
        // The controller comes before the station and the courier, and Build comes last, so that
        // it meets a finished map. The frame after it lets the new components start.
        stations = std::make_unique<Game::StationsController>(Quarvel::Core::DefsHolder::CreateFromAssets()->StationsDefs);
        map = Engine::GameObject::Create("Map");
        map->AddComponent<Engine::Iso::IsoWorld>();
        auto stationObject = Engine::GameObject::Create("Soda", map.get());
        stationObject->AddComponent<Engine::Iso::IsoObject>();
        station = stationObject->AddComponent<Game::FoodStation>();
        station->foodType = FoodType::SODA;
        auto courierObject = Engine::GameObject::Create("Courier", map.get());
        courierObject->AddComponent<Engine::Iso::IsoObject>();
        courier = courierObject->AddComponent<Game::FoodCourier>();
        builder = Game::LevelViewsBuilder::Build(*map);
        Frames(1);
    }
    void TearDown() override {
        stations->Reset();
        ClientsWorld::TearDown();
    }
    // Inactive objects are counted too, so a hidden duplicate cannot slip past the checks for
    // exactly one.
    template <typename T>
    std::size_t Count() const {
        return Engine::Application::Instance().Scenes().FindObjectsOfType<T>(true).size();
    }
    float HudAlpha() const { return builder->Hud()->GetComponent<Engine::UI::CanvasGroup>()->Alpha(); }

    std::unique_ptr<Game::StationsController> stations;
    std::shared_ptr<Engine::GameObject> map;
    std::shared_ptr<Game::FoodStation> station;
    std::shared_ptr<Game::FoodCourier> courier;
    std::shared_ptr<Game::LevelViewsBuilder> builder;
};

TEST_F(LevelViewsBuilderTest, EverythingIsDressedOnceAndTheInterfaceShowsOnlyInALevel) {
    // The interface already exists after Build but is fully transparent; a level start raises its
    // alpha and the lobby lowers it again.
    EXPECT_FLOAT_EQ(HudAlpha(), 0.0F);
    Defs::LevelInfo level;
    EventManager::Fire(Events::Level_WillStart(&level));
    EventManager::Fire(Events::Level_WillStart(&level)); // a second start dresses nothing twice
    EXPECT_FLOAT_EQ(HudAlpha(), 1.0F);
    EXPECT_EQ(Count<Game::StationTimerIcon>(), 1U);
    EXPECT_TRUE(std::dynamic_pointer_cast<Game::StationHintView>(station->hint));
    EXPECT_TRUE(courier->visuals);
    EXPECT_EQ(courier->bag->slots.size(), 3U);
    EXPECT_EQ(Count<Game::CourierBagSlotView>(), 3U);
    EXPECT_EQ(Count<Game::DroneAnimation>(), 1U);
    EXPECT_EQ(Count<Game::BoosterFader>(), 1U);
    // This client comes after the level start. Whether or not it has been dressed by then, the
    // explicit DressScene has to leave it with exactly one look.
    auto view = Visit("A", "client_01", {FoodType::SODA}, false, map.get());
    builder->DressScene();
    EXPECT_EQ(Count<Game::ClientLookView>(), 1U);
    EventManager::Fire(Events::Lobby_WillStart{});
    EXPECT_FLOAT_EQ(HudAlpha(), 0.0F);
}

TEST_F(LevelViewsBuilderTest, ATapOnABagSlotThrowsItsFoodAway) {
    courier->bag->Start(3);
    courier->bag->Add(std::make_shared<Game::BagItem>(FoodType::SODA));
    // The bag keeps its slots by a base type, so the cast also proves that the builder put its own
    // view there.
    auto slot = std::dynamic_pointer_cast<Game::CourierBagSlotView>(courier->bag->slots[0]);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->Shown(), FoodType::SODA);
    Engine::UI::PointerEventData tap;
    slot->OnPointerClick(tap);
    // The tap has to reach the bag, not just the picture: the soda leaves the bag, and the same
    // slot then shows NONE.
    EXPECT_FALSE(courier->bag->HasItem(FoodType::SODA));
    EXPECT_EQ(slot->Shown(), FoodType::NONE);
}

} // namespace
} // namespace QuarvelTest
