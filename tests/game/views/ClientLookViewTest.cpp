/*
 * Drives one client's visit with taps, delivered foods and clock ticks, and reads back the stage,
 * bubble, mood and plate that the look view shows. SetUp puts an unanswered client on a place and
 * attaches the look to it, with a separate canvas as the overlay. The tests act on the view or its
 * model, then let time run before reading what needs time to change.
 */
#include "game/views/ClientsWorld.h"

#include "engine/GameObject.h"
#include "engine/iso/IsoObject.h"
#include "engine/iso/IsoSprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/TimeEvents.h"
#include "game/clients/ClientOrderPlace.h"
#include "game/clients/ClientsController.h"
#include "game/clients/CustomerOrderController.h"
#include "game/clients/MapClient.h"
#include "game/clients/MapClientView.h"
#include "game/level/LevelScoreController.h"
#include "game/orders/OrdersController.h"
#include "game/views/ClientIconOrderPlate.h"
#include "game/views/ClientLookView.h"

#include <chrono>

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using Game::ClientLookView;
using Stage = ClientLookView::Stage;

// One client's visit from the call to the review, as the player sees it.
class ClientLookViewTest : public ClientsWorld {
protected:
    void SetUp() override {
        ClientsWorld::SetUp();
        overlay = Engine::GameObject::Create("Overlay");
        overlay->AddComponent<Engine::UI::Canvas>();
        // The client is left unanswered, so each test starts in the calling stage. The 2 s of
        // dishes give the visit a dishes stage after the meal.
        view = Visit("A", "client_02", {FoodType::SODA, FoodType::FRIES}, false, nullptr, 0.0F, 2.0F);
        look = ClientLookView::Attach(*view, *overlay);
        Frames(1);
    }
    // Reads the slots in order and skips the inactive ones, so a sprite left on a hidden slot does
    // not count as shown.
    std::vector<std::string> PlateIcons() const {
        std::vector<std::string> icons;
        for (const auto& slot : look->Plate()->orderSprites)
            if (slot->GetGameObject()->ActiveSelf()) icons.push_back(slot->Sprite());
        return icons;
    }

    std::shared_ptr<Engine::GameObject> overlay;
    std::shared_ptr<Game::MapClientView> view;
    std::shared_ptr<ClientLookView> look;
};

TEST_F(ClientLookViewTest, EachStageShowsItsBubbleAndThePlateClosesUp) {
    EXPECT_EQ(look->CurrentStage(), Stage::Calling);
    EXPECT_EQ(look->CurrentBubble(), ClientLookView::BubbleSprite(Stage::Calling));
    view->OnPointerDown(); // answered
    EXPECT_EQ(look->CurrentStage(), Stage::Ordering);
    // The stage changes with the tap itself, but the plate is read only after the order has had
    // time to come up.
    App().RunSeconds(1.2);
    EXPECT_EQ(PlateIcons(), (std::vector<std::string>{"Foods/Soda", "Foods/Fries"}));
    view->Client()->PutFoods({FoodType::SODA});
    App().RunSeconds(0.2);
    EXPECT_EQ(PlateIcons(), (std::vector<std::string>{"Foods/Fries"}));
    view->Client()->PutFoods({FoodType::FRIES});
    // Both ordered foods are in now, so the stage changes at the delivery, with no time run in
    // between.
    EXPECT_EQ(look->CurrentStage(), Stage::Eating);
    EXPECT_TRUE(look->CurrentBubble().empty());
    App().RunSeconds(2.2);
    EXPECT_EQ(look->CurrentStage(), Stage::Dishes);
}

TEST_F(ClientLookViewTest, TheFaceTurnsAngryInTheSlowBandAndTheCoinsShow) {
    view->OnPointerDown();
    App().RunSeconds(1.2);
    EXPECT_EQ(look->CurrentMood(), ClientLookView::Mood::Happy);
    // The band is set on the model directly, so the test does not depend on how many seconds of
    // patience the order has.
    view->Client()->SetTimerType(Game::TimerType::SLOW);
    App().RunSeconds(0.2);
    EXPECT_EQ(look->CurrentMood(), ClientLookView::Mood::Angry);
    view->Client()->PutFoods({FoodType::SODA, FoodType::FRIES});
    App().RunSeconds(0.8);
    const auto texts = overlay->GetComponentsInChildren<Engine::UI::Text>(true);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "+5" passes and "5+" does not.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const auto& text) { return text->GetText().rfind("+", 0) == 0; }));
}

TEST_F(ClientLookViewTest, AFailedVisitTakesItsBubblesAway) {
    // Moves the scaled clock on by 300 s in three ticks with no tap in between, so the visit fails
    // for want of an answer.
    for (int i = 0; i < 3; ++i) Ostrel::Events::EventManager::Fire(Quarvel::Events::ScaledTimeTick(std::chrono::seconds(100)));
    Frames(2);
    EXPECT_EQ(look->CurrentStage(), Stage::Gone);
    // An empty result never enters the loop and passes. Otherwise each leftover image is reported
    // by its sprite.
    for (const auto& image : overlay->GetComponentsInChildren<Engine::UI::Image>(false)) ADD_FAILURE() << image->Sprite() << " still shows";
}

} // namespace
} // namespace QuarvelTest
