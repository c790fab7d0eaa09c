/*
 * Checks the courier's animation states, the truck's riding, loading and unloading, and the think
 * bubble that hides after a time. The skeletons carry just names and lengths, which is all that
 * the states and time scales depend on here. Movement is not announced by a call: the tests change
 * the iso position and run a frame, and the animation component notices the change. A table of
 * cases covers the courier's states, and separate tests cover timing, the truck, the bubble and an
 * absent animation.
 */
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/iso/IsoObject.h"
#include "engine/motion/Skeleton.h"
#include "game/views/CourierThinkBubble.h"
#include "game/views/MotoAnimation.h"
#include "game/views/TruckAnimation.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>

namespace QuarvelTest {
namespace {

using Quarvel::Game::FoodType;
using Quarvel::Game::MotoAnimation;
using State = MotoAnimation::AnimState;

// One skeleton serves both the courier and the truck. Some lengths matter to the tests:
// "pack_soda" at 2 s sets the expected time scale, and "cannot" at 0.8 s must end within the
// frames run after a failure.
std::shared_ptr<const Engine::Motion::SkeletonData> CourierSkeleton() {
    auto data = std::make_shared<Engine::Motion::SkeletonData>();
    data->Name = "Courier";
    for (const auto& [name, seconds] : std::vector<std::pair<std::string, float>>{{"idle", 1.0F},
                                                                                  {"ride", 0.5F},
                                                                                  {"cannot", 0.8F},
                                                                                  {"happy", 1.0F},
                                                                                  {"pack_soda", 2.0F},
                                                                                  {"truck", 1.0F},
                                                                                  {"truck_boxes", 1.0F},
                                                                                  {"left", 1.0F},
                                                                                  {"right", 1.0F}})
        data->Animations.push_back({name, seconds, {}});
    return data;
}

class CourierAnimationsTest : public TestWorld {
public:
    // Public, like Move and the fields below, because the lambdas in the case table are not
    // members of the fixture and could not reach protected ones.
    static void Frames(int n) { TestWorld::Frames(n); }

protected:
    void SetUp() override {
        TestWorld::SetUp();
        object = Engine::GameObject::Create("Courier");
        iso = object->AddComponent<Engine::Iso::IsoObject>();
        object->AddComponent<Engine::Motion::SkeletonAnimation>(CourierSkeleton());
        moto = object->AddComponent<MotoAnimation>();
        moto->waitingAnims = {"idle"};
        moto->ridingIdleAnim = {"ride"};
        moto->cannotAnim = "cannot";
        moto->happyAnim = "happy";
        // Only soda has a packing animation. The row that packs fries depends on this gap.
        moto->getFoodAnim = {{FoodType::SODA, "pack_soda"}};
        Frames(1);
    }

public:
    // Changes the position and nothing else, so the state follows only when a frame is run
    // afterwards.
    void Move() { iso->SetPosition(iso->Position() + Engine::Vector3{0.1F, 0.0F, 0.0F}); }

    std::shared_ptr<Engine::GameObject> object;
    std::shared_ptr<Engine::Iso::IsoObject> iso;
    std::shared_ptr<MotoAnimation> moto;
};

// Each row: what happens to the courier, then the state and the animation on track 0.
struct MotoCase {
    // Also becomes the name of the test, so it must be unique among the rows and hold only
    // letters, digits or underscores.
    const char* name;
    // Gets the whole fixture, so a row can move the courier, call its animation and run frames in
    // the order it needs.
    std::function<void(CourierAnimationsTest&)> act;
    State state;
    std::string animation;
};

class MotoStates : public CourierAnimationsTest, public ::testing::WithParamInterface<MotoCase> {};

// Runs no frame of its own. A row whose action runs none checks what the call does at once.
TEST_P(MotoStates, StateAndAnimation) {
    GetParam().act(*this);
    EXPECT_EQ(moto->State(), GetParam().state);
    EXPECT_EQ(moto->CurrentAnimation(), GetParam().animation);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, MotoStates,
    ::testing::Values(MotoCase{"StandingWaits", [](CourierAnimationsTest&) { CourierAnimationsTest::Frames(1); }, State::Waiting, "idle"},
                      MotoCase{"MovingRides",
                               [](CourierAnimationsTest& w) {
                                   w.Move();
                                   CourierAnimationsTest::Frames(1);
                               },
                               State::Riding, "ride"},
                      MotoCase{"StoppingWaits",
                               [](CourierAnimationsTest& w) {
                                   w.Move();
                                   // The first frame sees the move and starts the ride. The second
                                   // finds the position unchanged, which counts as stopping.
                                   CourierAnimationsTest::Frames(2);
                               },
                               State::Waiting, "idle"},
                      MotoCase{"PackingPlaysThePackingAnimation", [](CourierAnimationsTest& w) { w.moto->PlayPackingAnim(FoodType::SODA, 1.0F); },
                               State::Packing, "pack_soda"},
                      MotoCase{"PackingForNoTimeWaitsAtOnce", [](CourierAnimationsTest& w) { w.moto->PlayPackingAnim(FoodType::SODA, 0.0F); },
                               State::Waiting, "idle"},
                      MotoCase{"PackingAFoodWithoutAnimationWaits", [](CourierAnimationsTest& w) { w.moto->PlayPackingAnim(FoodType::FRIES, 1.0F); },
                               State::Waiting, "idle"},
                      MotoCase{"StoppedWhilePackingKeepsPacking",
                               [](CourierAnimationsTest& w) {
                                   w.moto->PlayPackingAnim(FoodType::SODA, 1.0F);
                                   // Two frames without a move would bring a riding courier back
                                   // to waiting, but standing still must not cut the packing
                                   // short.
                                   CourierAnimationsTest::Frames(2);
                               },
                               State::Packing, "pack_soda"},
                      MotoCase{"MovingWhilePackingRides",
                               [](CourierAnimationsTest& w) {
                                   w.moto->PlayPackingAnim(FoodType::SODA, 1.0F);
                                   // Moving takes precedence over packing: one frame later the
                                   // courier rides, although most of the second of packing is
                                   // left.
                                   w.Move();
                                   CourierAnimationsTest::Frames(1);
                               },
                               State::Riding, "ride"},
                      MotoCase{"AFailureThinks", [](CourierAnimationsTest& w) { w.moto->PlayFailAnim(); }, State::Thinking, "cannot"},
                      MotoCase{"AFailureAnimationEndsInWaiting",
                               [](CourierAnimationsTest& w) {
                                   w.moto->PlayFailAnim();
                                   // Enough frames to outlast the 0.8 s of "cannot", after which
                                   // the courier goes back to waiting without another call.
                                   CourierAnimationsTest::Frames(60);
                               },
                               State::Waiting, "idle"},
                      MotoCase{"HappyComesAfterTheIdle",
                               [](CourierAnimationsTest& w) {
                                   w.moto->PlayHappyAnim(0.5F);
                                   // Read 40 frames after the call and not at once as in the
                                   // packing rows, which leaves time for the idle to give way.
                                   CourierAnimationsTest::Frames(40);
                               },
                               State::Happy, "happy"}),
    [](const auto& row) { return std::string(row.param.name); });

// The scale is the animation's length divided by the packing time, so a shorter packing time plays
// the same animation faster.
TEST_F(CourierAnimationsTest, PackingPlaysExactlyOverThePackingTime) {
    moto->PlayPackingAnim(FoodType::SODA, 4.0F);
    EXPECT_FLOAT_EQ(moto->StateTimeScale(), 0.5F); // 2 s of animation over 4 s
    // A failure while packing must bring the scale back to 1, or "cannot" would run at the half
    // speed meant for the packing.
    moto->PlayFailAnim();
    EXPECT_FLOAT_EQ(moto->StateTimeScale(), 1.0F);
}

TEST_F(CourierAnimationsTest, TheTruckStandsStillLoadedAndUnloadsToTheSideItShows) {
    auto truckObject = Engine::GameObject::Create("Truck");
    auto truckIso = truckObject->AddComponent<Engine::Iso::IsoObject>();
    auto skeleton = truckObject->AddComponent<Engine::Motion::SkeletonAnimation>(CourierSkeleton());
    auto truck = truckObject->AddComponent<Quarvel::Game::TruckAnimation>();
    truck->ridingAnim = "truck";
    truck->ridingBoxesAnim = "truck_boxes";
    truck->serviceLeftAnim = "left";
    truck->serviceRightAnim = "right";
    Frames(1);
    EXPECT_FALSE(truck->IsRiding());
    EXPECT_EQ(skeleton->State().GetCurrent(0)->AnimationName(), "truck");
    // The standing truck keeps its riding animation on the track, frozen by a time scale of 0, and
    // has no idle of its own.
    EXPECT_FLOAT_EQ(skeleton->State().GetCurrent(0)->TimeScale, 0.0F);
    // Collecting switches to the animation with boxes at the call itself, as no frame is run
    // before the checks.
    truck->PlayCollectAnim(1.0F);
    EXPECT_TRUE(truck->HasBoxes());
    EXPECT_EQ(skeleton->State().GetCurrent(0)->AnimationName(), "truck_boxes");
    truckIso->SetPosition({1, 0, 0});
    // The frame is needed for the new position to be noticed. Riding then sets the same track
    // going again at normal speed.
    Frames(1);
    EXPECT_TRUE(truck->IsRiding());
    EXPECT_FLOAT_EQ(skeleton->State().GetCurrent(0)->TimeScale, 1.0F);
    // The boxes are gone as soon as unloading starts, not when its second is over.
    truck->PlayBringAnim(1.0F);
    EXPECT_FALSE(truck->HasBoxes());
    EXPECT_EQ(skeleton->State().GetCurrent(0)->AnimationName(), "right"); // no facing view: away from us
}

TEST_F(CourierAnimationsTest, TheThinkBubbleShowsOneFoodAndRestartsWhenShownAgain) {
    auto bubbleObject = Engine::GameObject::Create("Bubble", object.get());
    auto soda = Engine::GameObject::Create("Soda", bubbleObject.get());
    auto fries = Engine::GameObject::Create("Fries", bubbleObject.get());
    auto bubble = bubbleObject->AddComponent<Quarvel::Game::CourierThinkBubble>();
    bubble->foodIcons = {{FoodType::SODA, soda}, {FoodType::FRIES, fries}};
    // Nothing in the test switched the bubble off, so it is the component that hides its object
    // until a food is shown.
    EXPECT_FALSE(bubbleObject->ActiveSelf());
    bubble->ShowFood(FoodType::FRIES, 1.0F);
    EXPECT_TRUE(bubbleObject->ActiveSelf());
    EXPECT_TRUE(fries->ActiveSelf());
    EXPECT_FALSE(soda->ActiveSelf());
    App().RunSeconds(0.8);
    bubble->ShowFood(FoodType::SODA, 1.0F); // again before it hid: a new second
    // This is 1.6 s after the first call but only 0.8 s after the second. A hide still pending
    // from the first call would have closed the bubble by now.
    App().RunSeconds(0.8);
    EXPECT_TRUE(bubbleObject->ActiveSelf());
    EXPECT_EQ(bubble->ShownFood, FoodType::SODA);
    // Now 1.3 s have passed since the second call, so the bubble hides and forgets its food.
    App().RunSeconds(0.5);
    EXPECT_FALSE(bubbleObject->ActiveSelf());
    EXPECT_FALSE(bubble->ShownFood.has_value());
}

} // namespace
} // namespace QuarvelTest

namespace QuarvelTest {
namespace {

TEST_F(CourierAnimationsTest, ARideWithoutAnimationWarnsAndGoesOn) {
    // The name is replaced after SetUp has run its frame, so the warning comes from starting the
    // ride and not from setting the courier up.
    moto->ridingIdleAnim = {"no_such_ride"};
    Engine::ScopedLogCapture log;
    Move();
    Frames(1);
    // The state must change even though there is nothing to play, so a wrong name costs the
    // animation but not the ride.
    EXPECT_EQ(moto->State(), State::Riding);
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, "ridingIdleAnim not found Courier"));
}

} // namespace
} // namespace QuarvelTest
