/*
 * Checks two client effects: a like whose sprite is enabled only while it plays, and a burst tied
 * to the sale booster. The like gets a skeleton with two animations, and simulated time is run
 * past its end. The burst is checked first as a plain rule over order states, then by firing the
 * booster event at a spawner whose client view has no model.
 */
#include "game/LevelFakes.h"

#include "engine/GameObject.h"
#include "engine/iso/IsoObject.h"
#include "engine/iso/IsoSprite.h"
#include "engine/motion/Skeleton.h"
#include "events/EventManager.h"
#include "events/MetaEvents.h"
#include "game/clients/MapClient.h"
#include "game/clients/MapClientView.h"
#include "game/views/ClientLike.h"
#include "game/views/LevelSceneHelpers.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using EventManager = Ostrel::Events::EventManager;

class ClientEffectsTest : public LevelTestWorld {};

TEST_F(ClientEffectsTest, ALikeShowsForItsAnimationsAndHidesAfter) {
    auto data = std::make_shared<Engine::Motion::SkeletonData>();
    data->Animations = {{"appearance", 0.5F, {}}, {"disappearance", 0.5F, {}}};
    auto object = Engine::GameObject::Create("Like");
    object->AddComponent<Engine::Iso::IsoObject>();
    auto sprite = object->AddComponent<Engine::Iso::IsoSprite>();
    object->AddComponent<Engine::Motion::SkeletonAnimation>(data);
    auto like = object->AddComponent<Game::ClientLike>();
    EXPECT_FALSE(sprite->Enabled());
    like->Show();
    EXPECT_TRUE(sprite->Enabled());
    // Appearing and disappearing take 1 s together, so a sprite still enabled at 2.2 s means the
    // like stays up for a while beyond its animations. By 2.7 s it must be hidden.
    App().RunSeconds(2.2);
    EXPECT_TRUE(sprite->Enabled());
    App().RunSeconds(0.5);
    EXPECT_FALSE(sprite->Enabled());
}

// The sale's burst shows over a client that still waits, never over one that has gone.
TEST(SaleBurstTest, OnlyOverClientsStillThere) {
    using State = Game::MapClient::OrderState;
    for (const auto state : {State::СALLING, State::RESPOND, State::ACCEPTED, State::COMPLETED, State::GARBAGE})
        EXPECT_TRUE(Game::SaleAnimatonSpawner::ShowsOver(state)) << static_cast<int>(state);
    EXPECT_FALSE(Game::SaleAnimatonSpawner::ShowsOver(State::EXPIRED));
    EXPECT_FALSE(Game::SaleAnimatonSpawner::ShowsOver(State::FULLY_FINISHED));
}

TEST_F(ClientEffectsTest, TheSaleBurstsOnlyForTheSaleAndNeedsAClient) {
    auto clientObject = Engine::GameObject::Create("Client");
    auto view = clientObject->AddComponent<Game::MapClientView>();
    auto burst = Engine::GameObject::Create("Burst");
    burst->SetActive(false);
    auto spawner = clientObject->AddComponent<Game::SaleAnimatonSpawner>();
    spawner->owner = view;
    spawner->effectTemplate = burst;
    EventManager::Fire(Quarvel::Events::Booster_Spent(BoosterName::Sale)); // no model yet
    // A burst would be looked for among the client's children. Zero children means the event was
    // handled without making one and without failing on the absent model.
    EXPECT_EQ(clientObject->ChildCount(), 0U);
}

} // namespace
} // namespace QuarvelTest
