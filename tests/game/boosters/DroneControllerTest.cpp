/*
 * Drives the Drone booster from its pre-spend event to landing, cancel or reset. Booster_PreSpend
 * pauses the game, shows the fader and puts a mask over each open order; tapping a mask asks
 * SpendBooster and, if granted, starts the flight that delivers the order. A tap on the fader
 * cancels instead. The fixture wires the controller, the drone's animation, the fader and the
 * pause together, and the tests read the outcome from them and from the clients' orders. The
 * flight geometry is tested apart from this, through static functions that need no world.
 */
#include "game/views/ClientsWorld.h"

#include "core/GameState.h"
#include "core/PauseController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/iso/IsoObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITestDriver.h"
#include "events/LevelEvents.h"
#include "events/MetaEvents.h"
#include "game/boosters/BoosterFader.h"
#include "game/boosters/DroneAnimation.h"
#include "game/boosters/DroneController.h"
#include "game/clients/ClientOrderPlace.h"
#include "game/clients/ClientsController.h"
#include "game/clients/CustomerOrderController.h"
#include "game/clients/MapClient.h"
#include "game/clients/MapClientView.h"
#include "game/level/LevelScoreController.h"
#include "game/orders/OrdersController.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using Game::DroneAnimation;
using Game::DroneController;
using Game::MapClientView;
namespace Events = Quarvel::Events;
using EventManager = Ostrel::Events::EventManager;

// Three order places with a client each, the drone at the map's corner and the fader on a canvas.
class DroneControllerTest : public ClientsWorld {
protected:
    // The controller is initialised before the drone and the fader exist, so these tests cover the
    // order in which the two register themselves with it.
    // AControllerMadeAfterTheDroneStartedFindsItAndItsFader covers the reverse order.
    void SetUp() override {
        ClientsWorld::SetUp();
        state = std::make_unique<Quarvel::Core::GameState>();
        // The pause controller is built on state, so state is made first and released last.
        pause = std::make_unique<Quarvel::Core::PauseController>(*state);
        drone = std::make_unique<DroneController>(App().Routines());
        drone->Init();
        // Records each request, granted or not, so spent counts how often the controller asked and
        // not how many drones were used up.
        drone->SpendBooster = [this](BoosterName booster) {
            spent.push_back(booster);
            return allowSpend;
        };
        Listen<Events::Booster_PostSpend>([this](const Events::Booster_PostSpend& e) { postSpent.push_back(e.BoosterName); });

        auto droneObject = Engine::GameObject::Create("Drone");
        droneObject->AddComponent<Engine::Iso::IsoObject>();
        anim = droneObject->AddComponent<DroneAnimation>();
        anim->startPoint = {0.0F, 0.0F, 0.0F};
        anim->flySpeed = 10.0F;
        anim->flyUpOffset = {0.0F, 1.0F};
        auto canvas = Engine::GameObject::Create("UICanvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        // The names and the nesting matter: TapsOnAMaskAndBesideItReachTheDrone finds a mask by
        // the path UICanvas/Fader/DroneMask.
        fader = Engine::GameObject::Create("Fader", canvas.get())->AddComponent<Game::BoosterFader>();
        Frames(1); // both register and hide
    }
    void TearDown() override {
        // Reset releases the pause and stops the flight, so it runs while the pause controller and
        // the world still exist.
        drone->Reset();
        pause.reset();
        state.reset();
        ClientsWorld::TearDown();
    }

    // Gives views[0], views[1] and views[2] orders of one, two and one foods. Open orders are what
    // the drone masks, so each client must be ready to receive food before PreSpend is called.
    void ThreeAcceptedClients() {
        Visit("A", "cA", {FoodType::SODA}, true, nullptr, 2.0F);
        Visit("B", "cB", {FoodType::SODA, FoodType::HOTDOG}, true, nullptr, 6.0F);
        Visit("C", "cC", {FoodType::FRIES}, true, nullptr, 10.0F);
        App().RunSeconds(1.2);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        for (const auto& view : views) ASSERT_TRUE(view->Client()->CanReceiveFoods());
    }
    static void PreSpend() { EventManager::Fire(Events::Booster_PreSpend(BoosterName::Drone)); }
    // Invokes the button directly, without a raycast, so it also reaches a mask that the
    // controller has already let go of.
    static void TapMask(const std::shared_ptr<Engine::GameObject>& mask) { mask->GetComponent<Engine::UI::Button>()->OnClick.Invoke(); }
    // Real seconds; the drone flies while the game is paused.
    void RunUntilIdle(int maxFrames = 600) {
        // The cap ends the loop if the drone never lands; the caller's checks then fail instead of
        // the test hanging.
        for (int i = 0; i < maxFrames && drone->IsApplying(); ++i) Frames(1);
    }

    std::unique_ptr<Quarvel::Core::GameState> state;
    std::unique_ptr<Quarvel::Core::PauseController> pause;
    std::unique_ptr<DroneController> drone;
    std::shared_ptr<DroneAnimation> anim;
    std::shared_ptr<Game::BoosterFader> fader;
    std::vector<BoosterName> spent;
    std::vector<BoosterName> postSpent;
    bool allowSpend = true;
};

TEST_F(DroneControllerTest, PreSpendPausesAndMasksEveryOpenOrder) {
    ThreeAcceptedClients();
    PreSpend();
    EXPECT_TRUE(drone->IsApplying());
    EXPECT_TRUE(pause->IsPaused());
    EXPECT_TRUE(fader->IsShown());
    EXPECT_TRUE(anim->GetGameObject()->ActiveSelf());
    ASSERT_EQ(drone->CreatedMasks().size(), 3U);
    // Masks are children of the fader.
    for (const auto& mask : drone->CreatedMasks()) EXPECT_EQ(mask->Parent(), fader->GetGameObject());
}

TEST_F(DroneControllerTest, OtherBoostersAndDeliveredOrdersGetNoMask) {
    ThreeAcceptedClients();
    views[0]->Client()->PutAllExpectedFoods(); // the courier was quicker
    // Filling the order by hand is followed by the event that reports it delivered. After that
    // only B and C are open, hence two masks.
    EventManager::Fire(Events::OrderAllFoodsDelivered(views[0].get()));
    EventManager::Fire(Events::Booster_PreSpend(BoosterName::Sale));
    EXPECT_FALSE(drone->IsApplying());
    EXPECT_FALSE(pause->IsPaused());
    PreSpend();
    EXPECT_EQ(drone->CreatedMasks().size(), 2U);
}

TEST_F(DroneControllerTest, TappingAMaskDeliversThatWholeOrderAndLandsAfterTheGameResumed) {
    ThreeAcceptedClients();
    PreSpend();
    // Masks follow the order of the clients, so index 1 is B, whose order holds both a soda and a
    // hotdog.
    TapMask(drone->CreatedMasks()[1]);
    EXPECT_EQ(spent, (std::vector<BoosterName>{BoosterName::Drone}));
    // The masks go as soon as the choice is made, not when the drone lands.
    EXPECT_TRUE(drone->CreatedMasks().empty());
    EXPECT_TRUE(drone->IsDelivering());
    // The flight runs on real time while the game stays paused.
    EXPECT_TRUE(pause->IsPaused());
    Frames(3);
    EXPECT_TRUE(pause->IsPaused());
    EXPECT_TRUE(anim->IsFlying());
    bool resumedBeforeLanding = false;
    for (int i = 0; i < 600 && drone->IsApplying(); ++i) {
        Frames(1);
        // Looks for a frame in which the game runs again while the drone is still on its way: the
        // pause ends before the landing, and only the landing ends IsApplying.
        if (!pause->IsPaused() && drone->IsApplying()) resumedBeforeLanding = true;
    }
    EXPECT_TRUE(resumedBeforeLanding);
    EXPECT_FALSE(drone->IsApplying());
    EXPECT_FALSE(pause->IsPaused());
    EXPECT_FALSE(fader->IsShown());
    EXPECT_FALSE(anim->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(views[1]->Client()->Order().empty());
    // With its last food delivered the client moves on to the garbage stage; the other two orders
    // are untouched.
    EXPECT_EQ(views[1]->Client()->State(), Game::MapClient::OrderState::GARBAGE);
    EXPECT_EQ(views[0]->Client()->Order().size(), 1U);
    EXPECT_EQ(views[2]->Client()->Order().size(), 1U);
    EXPECT_EQ(postSpent, (std::vector<BoosterName>{BoosterName::Drone}));
}

// Each row: what ends the choice, whether the booster was asked to spend, and the error logged.
struct EndOfChoice {
    const char* name;
    bool tapMask;
    bool allowSpend;
    // How often SpendBooster is asked: 0 for a cancel, 1 for a refusal.
    std::size_t spends;
    bool logsRefusal;
};

class DroneChoiceEndTest : public DroneControllerTest, public ::testing::WithParamInterface<EndOfChoice> {};

TEST_P(DroneChoiceEndTest, CancelOrRefusedSpendResumesWithoutDelivering) {
    const auto& row = GetParam();
    ThreeAcceptedClients();
    allowSpend = row.allowSpend;
    // Capture starts before PreSpend so that a message logged at any point of the choice is seen.
    Engine::ScopedLogCapture log;
    PreSpend();
    if (row.tapMask) TapMask(drone->CreatedMasks()[0]);
    else fader->Click.Invoke();
    EXPECT_EQ(spent.size(), row.spends);
    EXPECT_FALSE(drone->IsApplying());
    EXPECT_FALSE(pause->IsPaused());
    EXPECT_FALSE(fader->IsShown());
    EXPECT_TRUE(drone->CreatedMasks().empty());
    EXPECT_FALSE(anim->GetGameObject()->ActiveSelf());
    // Booster_PostSpend is sent once for a cancel or a refusal too, so it tells that the use is
    // over and not that a drone was spent.
    EXPECT_EQ(postSpent, (std::vector<BoosterName>{BoosterName::Drone}));
    // The text has to match the logged message letter for letter.
    EXPECT_EQ(log->Contains("Falied to spend booster Drone"), row.logsRefusal);
    // Gives a delivery left running by mistake time to show itself in the orders.
    Frames(5);
    for (const auto& view : views) EXPECT_FALSE(view->Client()->Order().empty());
    // A later use starts afresh.
    PreSpend();
    EXPECT_EQ(drone->CreatedMasks().size(), 3U);
}

INSTANTIATE_TEST_SUITE_P(Ends, DroneChoiceEndTest,
                         ::testing::Values(EndOfChoice{"Cancel", false, true, 0, false}, EndOfChoice{"RefusedSpend", true, false, 1, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(DroneControllerTest, ASecondTapSpendsNoSecondDrone) {
    ThreeAcceptedClients();
    PreSpend();
    // A copy, because the controller empties its own list on the first tap; the copy keeps the
    // masks alive for the later taps.
    const auto masks = drone->CreatedMasks();
    TapMask(masks[0]);
    TapMask(masks[0]);
    TapMask(masks[2]);
    fader->Click.Invoke(); // a tap beside, during the flight
    PreSpend();            // and the button again
    EXPECT_EQ(spent.size(), 1U);
    // The flight must still end normally after the ignored taps, with one Booster_PostSpend and
    // only the first client served.
    RunUntilIdle();
    EXPECT_EQ(postSpent.size(), 1U);
    EXPECT_TRUE(views[0]->Client()->Order().empty());
    EXPECT_FALSE(views[2]->Client()->Order().empty());
}

// Resetting the scene while the player picks, or while the drone flies, lets go of everything.
class DroneResetTest : public DroneControllerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DroneResetTest, ResetReleasesThePauseMasksAndFader) {
    const bool midFlight = GetParam();
    ThreeAcceptedClients();
    PreSpend();
    if (midFlight) {
        TapMask(drone->CreatedMasks()[0]);
        // Two frames bring the drone into the air; the ASSERT keeps the mid-flight case from
        // passing without a flight.
        Frames(2);
        ASSERT_TRUE(anim->IsFlying());
    }
    // Reset clears the list, so the masks are copied first. In mid-flight the tap has already
    // emptied it, so the check for destroyed masks has entries only while picking.
    const auto masks = drone->CreatedMasks();
    drone->Reset();
    EXPECT_FALSE(drone->IsApplying());
    EXPECT_FALSE(pause->IsPaused());
    // Game time must run at normal speed again, not just report that it is no longer paused.
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0F);
    EXPECT_FALSE(fader->IsShown());
    EXPECT_FALSE(anim->IsFlying());
    EXPECT_FALSE(anim->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(drone->CreatedMasks().empty());
    EXPECT_EQ(DroneController::Instance(), nullptr);
    Frames(60); // nothing left running delivers
    for (const auto& mask : masks) EXPECT_TRUE(mask->IsDestroyed());
    for (const auto& view : views) EXPECT_FALSE(view->Client()->Order().empty());
    // Gives TearDown a controller that has not been reset yet.
    drone = std::make_unique<DroneController>(App().Routines());
}

INSTANTIATE_TEST_SUITE_P(Moments, DroneResetTest, ::testing::Values(false, true),
                         [](const auto& row) { return row.param ? std::string("MidFlight") : std::string("WhilePicking"); });

TEST_F(DroneControllerTest, ASecondDroneOrFaderIsRefused) {
    EXPECT_NO_THROW(drone->RegisterDroneAnimation(anim)); // the same again
    auto other = Engine::GameObject::Create("Drone 2");
    // Switched off before the components are added, so they do not start and register themselves;
    // the explicit calls below are then what throws.
    other->SetActive(false);
    auto secondDrone = other->AddComponent<DroneAnimation>();
    auto secondFader = other->AddComponent<Game::BoosterFader>();
    EXPECT_THROW(drone->RegisterDroneAnimation(secondDrone), std::runtime_error);
    EXPECT_THROW(drone->RegisterBoosterFader(secondFader), std::runtime_error);
}

TEST_F(DroneControllerTest, AControllerMadeAfterTheDroneStartedFindsItAndItsFader) {
    drone->Reset();
    // The new controller is built before the assignment destroys the old one, so both exist for a
    // moment. Reset has already cleared Instance() by then.
    drone = std::make_unique<DroneController>(App().Routines());
    // The callback belongs to the controller object, so the new one needs its own; this one does
    // not record into spent.
    drone->SpendBooster = [](BoosterName) { return true; };
    drone->Init();
    ThreeAcceptedClients();
    PreSpend();
    EXPECT_TRUE(fader->IsShown());
    EXPECT_EQ(drone->CreatedMasks().size(), 3U);
    TapMask(drone->CreatedMasks()[0]);
    RunUntilIdle();
    EXPECT_TRUE(views[0]->Client()->Order().empty());
}

// The fader appears even with nothing to choose, and its tap is then the way out of the pause.
TEST_F(DroneControllerTest, WithoutOpenOrdersOnlyACancelIsPossible) {
    PreSpend();
    EXPECT_TRUE(fader->IsShown());
    EXPECT_TRUE(drone->CreatedMasks().empty());
    fader->Click.Invoke();
    EXPECT_FALSE(pause->IsPaused());
}

// Flight geometry: four corners at the drone's height, length over speed, never a division by 0.
struct FlightCase {
    Engine::Vector3 from, to;
    Engine::Vector2 up;
    float speed;
    // Expected duration, the path's length divided by speed.
    float seconds;
};

class DroneFlightTest : public ::testing::TestWithParam<FlightCase> {};

TEST_P(DroneFlightTest, PathAndDuration) {
    const auto& row = GetParam();
    const auto path = DroneAnimation::FlightPath(row.from, row.to, row.up);
    ASSERT_EQ(path.size(), 4U);
    // The height stays that of the start even if the target's differs: in the first case z remains
    // 2, not 9.
    for (const auto& point : path) EXPECT_FLOAT_EQ(point.z, row.from.z);
    EXPECT_FLOAT_EQ(path[3].x, row.to.x);
    EXPECT_FLOAT_EQ(path[3].y, row.to.y);
    // A tolerance, since the length is a floating-point sum over the path's legs.
    EXPECT_NEAR(DroneAnimation::FlightDuration(path, row.speed), row.seconds, 1e-4);
    // The second argument is a fraction of the path, 0 for its start and 1 for its end. The case
    // with equal points asks the same of a path of length 0.
    const auto end = DroneAnimation::PointAlong(path, 1.0F);
    EXPECT_FLOAT_EQ(end.x, row.to.x);
    const auto start = DroneAnimation::PointAlong(path, 0.0F);
    EXPECT_FLOAT_EQ(start.x, row.from.x);
}

// An up offset of 1 and a target at (3, 4) give a rise of 1, a straight leg of 5 and a drop of 1:
// 7 seconds at speed 1, 3.5 at speed 2. A zero length, a zero speed and a negative speed each give
// 0.
INSTANTIATE_TEST_SUITE_P(Cases, DroneFlightTest,
                         ::testing::Values(FlightCase{{0, 0, 2}, {3, 4, 9}, {0, 1}, 1.0F, 1 + 5 + 1},
                                           FlightCase{{0, 0, 0}, {3, 4, 0}, {0, 1}, 2.0F, 3.5F}, FlightCase{{1, 1, 0}, {1, 1, 0}, {0, 0}, 1.0F, 0.0F},
                                           FlightCase{{0, 0, 0}, {3, 4, 0}, {0, 0}, 0.0F, 0.0F},
                                           FlightCase{{0, 0, 0}, {3, 4, 0}, {0, 0}, -1.0F, 0.0F}));

} // namespace
} // namespace QuarvelTest

namespace QuarvelTest {
namespace {

// The player's taps through the interface's raycast: a mask picks its client, the dark screen
// beside the masks cancels.
TEST_F(DroneControllerTest, TapsOnAMaskAndBesideItReachTheDrone) {
    // Screen size and anchors are set before the first tap. Anchors from 0 to 1 with zero offsets
    // stretch the fader over its whole parent, so a tap at (10, 10) lands on it.
    Engine::UI::Screen::SetSize(540, 960);
    auto rect = Engine::UI::RectTransform::Of(*fader->GetGameObject());
    rect->SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
    rect->SetOffsetMin({0.0F, 0.0F});
    rect->SetOffsetMax({0.0F, 0.0F});
    ThreeAcceptedClients();
    Engine::UI::UITestDriver driver;
    PreSpend();
    EXPECT_TRUE(driver.TapAt({10.0F, 10.0F})) << driver.LastError();
    EXPECT_FALSE(drone->IsApplying());
    // The tap beside the masks cancelled before SpendBooster was asked.
    EXPECT_TRUE(spent.empty());
    PreSpend();
    // Cancelled and new masks share one name and parent, so the path could otherwise lead to an
    // old one.
    driver.StepFrames(2);                   // the cancelled masks are gone
    driver.Tap("UICanvas/Fader/DroneMask"); // the mask is gone by the tap's end
    EXPECT_EQ(spent.size(), 1U);
    EXPECT_TRUE(drone->IsDelivering());
}

} // namespace
} // namespace QuarvelTest
