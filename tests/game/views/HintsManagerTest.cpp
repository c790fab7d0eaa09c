/*
 * Drives HintsManager in two ways: its static kind check is fed plain data rows, and a live
 * component is built for a level, sent call events and run on the app's clock. The fake finger
 * records just the last Play or Hide, so one flag tells what the manager decided. The tests set
 * the level index and the patience before Make, because Make activates the component and runs a
 * frame.
 */
#include "game/LevelFakes.h"

#include "engine/GameObject.h"
#include "engine/iso/IsoObject.h"
#include "events/LevelEvents.h"
#include "game/clients/MapClientView.h"
#include "game/views/HintsManager.h"

#include <gtest/gtest.h>

#include <set>

namespace QuarvelTest {
namespace {

using Game::HintsManager;
using EventManager = Ostrel::Events::EventManager;
namespace Events = Quarvel::Events;

struct KindsCase {
    std::vector<FoodType> expected;
    std::set<FoodType> bag;
    bool all;
};

class HintKindsTest : public ::testing::TestWithParam<KindsCase> {};

// Kinds count, not amounts: two expected sodas are met by one soda in the bag. An empty expected
// list is met by an empty bag.
TEST_P(HintKindsTest, OneOfEachKindSuffices) {
    const auto& bag = GetParam().bag;
    EXPECT_EQ(HintsManager::HasAllKinds(GetParam().expected, [&](FoodType food) { return bag.contains(food); }), GetParam().all);
}

INSTANTIATE_TEST_SUITE_P(Bags, HintKindsTest,
                         ::testing::Values(KindsCase{{FoodType::SODA, FoodType::SODA}, {FoodType::SODA}, true},
                                           KindsCase{{FoodType::SODA, FoodType::FRIES}, {FoodType::SODA}, false}, KindsCase{{}, {}, true},
                                           KindsCase{{FoodType::HOTDOG}, {FoodType::SODA, FoodType::FRIES}, false}));

class FakeFinger final : public Game::IHintFinger {
public:
    void Play(Engine::Iso::IsoObject&) override { Shown = true; }
    void Hide() override { Shown = false; }
    bool Shown = false;
};

class HintsManagerTest : public LevelTestWorld {
protected:
    // The object stays inactive until finger and activeOnLevels are set, so nothing that runs on
    // activation sees them empty.
    std::shared_ptr<HintsManager> Make(std::vector<int> levels) {
        auto object = Engine::GameObject::Create("Hints");
        object->SetActive(false);
        auto hints = object->AddComponent<HintsManager>();
        hints->finger = finger;
        hints->activeOnLevels = std::move(levels);
        object->SetActive(true);
        Frames(1);
        return hints;
    }
    // A client on a place of the map, still calling (no model behind it: it cannot take foods).
    std::shared_ptr<Game::MapClientView> Caller() {
        auto place = Engine::GameObject::Create("Place");
        place->AddComponent<Engine::Iso::IsoObject>();
        return Engine::GameObject::Create("Client", place.get())->AddComponent<Game::MapClientView>();
    }
    std::shared_ptr<FakeFinger> finger = std::make_shared<FakeFinger>();
};

TEST_F(HintsManagerTest, OnALevelNotListedNothingEverShows) {
    Progress->Index = 3;
    auto hints = Make({0, 1});
    EXPECT_FALSE(hints->Enabled());
    auto view = Caller();
    EventManager::Fire(Events::StartCall(view.get()));
    App().RunSeconds(10.0);
    EXPECT_FALSE(finger->Shown);
    // The manager must not even remember the client here; a hidden finger alone would not prove
    // that.
    EXPECT_TRUE(hints->TargetClient().expired());
}

TEST_F(HintsManagerTest, TheFingerComesAfterHalfTheFastBandAndAnAnswerRestartsIt) {
    // Half of 8 seconds is 4, so the finger is still hidden at 3.9 and shown at 4.1.
    CallCenter->Patience.fast = 8.0F;
    Progress->Index = 0;
    auto hints = Make({0});
    auto view = Caller();
    EventManager::Fire(Events::StartCall(view.get()));
    App().RunSeconds(3.9);
    EXPECT_FALSE(finger->Shown);
    App().RunSeconds(0.2);
    EXPECT_TRUE(finger->Shown);
    EventManager::Fire(Events::AnswerOnCall(view.get()));
    EXPECT_FALSE(finger->Shown);
    // The wait is counted anew from the answer: hidden 3.9 seconds after it, shown at 4.1.
    App().RunSeconds(3.9);
    EXPECT_FALSE(finger->Shown);
    App().RunSeconds(0.2);
    EXPECT_TRUE(finger->Shown);
    Tutorials->Active = true; // a tutorial takes over
    Frames(1);
    EXPECT_FALSE(finger->Shown);
}

} // namespace
} // namespace QuarvelTest
