/*
 * Checks that sprites can be moved to other sorting layers and orders for a while and then get
 * their own values back. The changer works on its object and the children below it from two tables
 * keyed by layer name, and changing twice has the same effect as once. The event handler does a
 * similar lift to one fixed layer between a start and an end call.
 */
#include "game/nav/SortingLayerChanger.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/iso/IsoObject.h"
#include "engine/iso/IsoSprite.h"
#include "engine/iso/IsoWorld.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

namespace G = Quarvel::Game;
using Engine::Iso::IsoSprite;

class SortingLayerChangerTest : public TestWorld {};

TEST_F(SortingLayerChangerTest, ChangesDoNotStackAndRevertRestoresEverySprite) {
    auto root = Engine::GameObject::Create("Client");
    root->AddComponent<Engine::Iso::IsoObject>();
    auto body = root->AddComponent<IsoSprite>();
    auto hidden = Engine::GameObject::Create("Shadow", root.get());
    hidden->SetActive(false);
    auto shadow = hidden->AddComponent<IsoSprite>();
    shadow->SortingLayer = "Ground";
    shadow->SortingOrder = 2;
    auto changer = root->AddComponent<G::SortingLayerChanger>();
    // A sprite without a layer counts as Default. The order is added by the layer the sprite had
    // before the change: the body moves to Effects but gets Default's 10.
    changer->changeLayers = {{"Default", "Effects"}};
    changer->addOrder = {{"Default", 10}, {"Ground", 5}};

    changer->ChangeWithChildren();
    changer->ChangeWithChildren();
    EXPECT_EQ(body->SortingLayer, "Effects");
    EXPECT_EQ(body->SortingOrder, 10) << "a second change does not add again";
    EXPECT_EQ(shadow->SortingLayer, "Ground");
    // Ground has no replacement layer but does have an order entry, so only the order moves, from
    // 2 to 2 + 5 = 7. Adding twice would give 12.
    EXPECT_EQ(shadow->SortingOrder, 7) << "inactive sprites change too";
    changer->RevertWithChildren();
    // The unset layer comes back as unset, not as the name Default.
    EXPECT_EQ(body->SortingLayer, std::nullopt);
    EXPECT_EQ(body->SortingOrder, 0);
    EXPECT_EQ(shadow->SortingOrder, 2);

    Engine::Iso::IsoWorld world;
    // Effects is left out of the world's layers, so the one replacement name in the table is the
    // single error.
    world.SortingLayers = {"Default", "Ground"};
    Engine::ScopedLogCapture log;
    changer->Validate(world);
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "Client invalid layerName `Effects`"));
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 1u);
}

TEST_F(SortingLayerChangerTest, APrespentBoosterLiftsTheSpriteAndPutsItBack) {
    auto root = Engine::GameObject::Create("Client");
    auto sprite = root->AddComponent<IsoSprite>();
    sprite->SortingLayer = "Characters";
    auto handler = root->AddComponent<G::SortingLayerEventHandler>();
    Frames(1);
    handler->OnPrespentStart();
    EXPECT_EQ(sprite->SortingLayer, "UICanvas");
    handler->OnPrespentEnd();
    EXPECT_EQ(sprite->SortingLayer, "Characters");
}

} // namespace
} // namespace QuarvelTest
