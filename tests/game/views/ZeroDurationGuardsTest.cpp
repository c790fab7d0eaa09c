/*
 * Feeds durations of zero, below zero and NaN to the courier's animation and to the station clock,
 * and checks that both settle in a finite, ordinary state. Each test walks a table of cases,
 * builds a new object for every case and destroys it at the end, so that nothing carries over to
 * the next. The courier is called directly, while the clock follows the status changes of a fake
 * station set as its owner.
 */
#include "game/LevelFakes.h"

#include "engine/GameObject.h"
#include "engine/motion/Skeleton.h"
#include "engine/ui/Image.h"
#include "game/stations/AStation.h"
#include "game/views/FloatMaterialProperty.h"
#include "game/views/MotoAnimation.h"
#include "game/views/StationTimerIcon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace QuarvelTest {
namespace {

using Quarvel::Game::FoodType;
using Quarvel::Game::MotoAnimation;
using Quarvel::Game::StationStatus;
using State = MotoAnimation::AnimState;

// NaN compares false with every number, so a guard written as "duration <= 0" would let it
// through; a guard that demands "duration > 0" turns it away.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// A packing time of no length, or one that is no number, must never reach the skeleton's time
// scale: the courier waits at once and its animations run at their own speed.
class PackingTimeGuard : public TestWorld {};

TEST_F(PackingTimeGuard, APackingTimeThatIsNotPositiveWaitsAtOnce) {
    struct Case {
        const char* Name;
        FoodType Food;
        float Duration;
        State Expected;
        std::string Animation;
        float TimeScale;
    };
    // The time scale is the clip's length divided by the packing time: 2 s of "pack_soda" over 4 s
    // gives 0.5, and over 1e-30 s gives 2e30, which still fits a float. "pack_fries" has no
    // length, so 0 / 4 gives 0, yet the courier does enter Packing.
    const Case cases[] = {
        {"zero", FoodType::SODA, 0.0F, State::Waiting, "idle", 1.0F},
        {"negative zero", FoodType::SODA, -0.0F, State::Waiting, "idle", 1.0F},
        {"negative", FoodType::SODA, -2.0F, State::Waiting, "idle", 1.0F},
        {"not a number", FoodType::SODA, NaN, State::Waiting, "idle", 1.0F},
        {"a tiny time plays fast", FoodType::SODA, 1e-30F, State::Packing, "pack_soda", 2e30F},
        {"four seconds", FoodType::SODA, 4.0F, State::Packing, "pack_soda", 0.5F},
        {"a packing animation of no length", FoodType::FRIES, 4.0F, State::Packing, "pack_fries", 0.0F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto data = std::make_shared<Engine::Motion::SkeletonData>();
        data->Animations = {{"idle", 1.0F, {}}, {"pack_soda", 2.0F, {}}, {"pack_fries", 0.0F, {}}};
        auto object = Engine::GameObject::Create("Courier");
        object->AddComponent<Engine::Motion::SkeletonAnimation>(data);
        auto moto = object->AddComponent<MotoAnimation>();
        // With a single waiting clip the expected name is certain, however the component picks
        // among them.
        moto->waitingAnims = {"idle"};
        moto->getFoodAnim = {{FoodType::SODA, "pack_soda"}, {FoodType::FRIES, "pack_fries"}};
        Frames(1);

        moto->PlayPackingAnim(c.Food, c.Duration);
        EXPECT_EQ(moto->State(), c.Expected);
        EXPECT_EQ(moto->CurrentAnimation(), c.Animation);
        // A division by a zero time would show up here as infinity, and one by NaN as NaN.
        EXPECT_TRUE(std::isfinite(moto->StateTimeScale())) << moto->StateTimeScale();
        EXPECT_FLOAT_EQ(moto->StateTimeScale(), c.TimeScale);

        // Whatever it was asked, the courier comes back to waiting at its normal speed.
        Frames(300);
        // The 300 frames have to outlast the longest packing time in the table, 4 s. The
        // "pack_fries" case must come back as well, although its time scale was 0.
        EXPECT_EQ(moto->State(), State::Waiting);
        EXPECT_FLOAT_EQ(moto->StateTimeScale(), 1.0F);
        Engine::Object::DestroyImmediate(object.get());
    }
}

// A station whose status the test sets, with the time its process lasts.
class ClockStation final : public Quarvel::Game::AStation {
public:
    bool IsActive() const override { return true; }
    bool WillAppear() const override { return false; }
    // The time is set before the status, because the icon reacts to the status change and would
    // otherwise work with the time of the previous process.
    void Enter(StationStatus status, float seconds) {
        Timer = seconds;
        SetStatus(status);
    }
};

class StationClockGuard : public LevelTestWorld {
protected:
    // The object stays inactive until the icon has its owner, visual and fill property, so that
    // activation finds them all in place. Each call replaces the fixture's pointers, so the caller
    // destroys the previous object first.
    void Build() {
        object = Engine::GameObject::Create("Station");
        object->SetActive(false);
        station = object->AddComponent<ClockStation>();
        face = Engine::GameObject::Create("Face", object.get());
        fillImage = face->AddComponent<Engine::UI::Image>();
        icon = object->AddComponent<Quarvel::Game::StationTimerIcon>();
        icon->owner = station;
        icon->visual = face;
        icon->fillAmount = face->AddComponent<Quarvel::Game::FloatMaterialProperty>();
        object->SetActive(true);
        Frames(1);
    }

    std::shared_ptr<Engine::GameObject> object;
    std::shared_ptr<ClockStation> station;
    std::shared_ptr<Engine::GameObject> face;
    std::shared_ptr<Engine::UI::Image> fillImage;
    std::shared_ptr<Quarvel::Game::StationTimerIcon> icon;
};

// A cook, refill or recycle of no time: the clock fills to the full and hides, never showing a
// fill that is no number.
TEST_F(StationClockGuard, AProcessOfNoTimeFillsTheClockAndHidesIt) {
    struct Case {
        const char* Name;
        StationStatus Status;
        float Seconds;
    };
    const Case cases[] = {
        {"a cook of zero seconds", StationStatus::PROCESS, 0.0F},  {"a refill of zero seconds", StationStatus::SERVICE, 0.0F},
        {"negative zero", StationStatus::PROCESS, -0.0F},          {"a time already past", StationStatus::PROCESS, -1.5F},
        {"a time that is no number", StationStatus::PROCESS, NaN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Build();
        station->Enter(c.Status, c.Seconds);
        // Checked before any frame runs: a fill computed as 0 / 0 would be NaN from the very
        // start, even if a later frame hid the clock.
        EXPECT_FALSE(std::isnan(icon->fillAmount->GetValue()));
        EXPECT_FALSE(std::isnan(fillImage->FillAmount()));
        Frames(2);
        EXPECT_FLOAT_EQ(icon->fillAmount->GetValue(), 1.0F);
        EXPECT_FLOAT_EQ(fillImage->FillAmount(), 1.0F);
        EXPECT_FALSE(icon->IsShown());
        EXPECT_FALSE(face->ActiveSelf());

        // The next process of the station shows the clock again from empty.
        station->Enter(StationStatus::READY, 0.0F);
        // READY comes in between so that a station already in PROCESS enters it again as a real
        // change of status. Of these 2 s, 1 s then gives a fill of 0.5.
        station->Enter(StationStatus::PROCESS, 2.0F);
        EXPECT_TRUE(icon->IsShown());
        EXPECT_FLOAT_EQ(icon->fillAmount->GetValue(), 0.0F);
        App().RunSeconds(1.0);
        EXPECT_NEAR(fillImage->FillAmount(), 0.5F, 0.05F);
        Engine::Object::DestroyImmediate(object.get());
    }
}

} // namespace
} // namespace QuarvelTest
