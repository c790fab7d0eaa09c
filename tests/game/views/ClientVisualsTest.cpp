/*
 * Checks the pieces of a client's look without a client: the plate of ordered foods, the timer
 * icon, and the look view's static rules for time left, mood and bubble. The plate and timer
 * fixtures build the component by hand, fill its public fields and let the tests call it directly.
 * The static rules need no world and are run over small tables of values.
 */
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/views/ClientIconOrderPlate.h"
#include "game/views/ClientIconTimer.h"
#include "game/views/ClientLookView.h"
#include "game/views/FloatMaterialProperty.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <set>

namespace QuarvelTest {
namespace {

using namespace Quarvel::Game;
using Engine::Vector2;

class ClientPlateTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        auto object = Engine::GameObject::Create("Plate");
        plate = object->AddComponent<ClientIconOrderPlate>();
        plate->icons = {{FoodType::SODA, "soda"}, {FoodType::HOTDOG, "hotdog"}, {FoodType::FRIES, "fries"}};
        for (int i = 0; i < 3; ++i)
            plate->orderSprites.push_back(Engine::GameObject::Create("Slot", object.get())->AddComponent<Engine::UI::Image>());
        // The set is picked by the number of foods, the first one being for a single food. Two
        // foods use the second set and stand at -10 and 10, while one food stands in the middle at
        // 0.
        plate->positions = {{{0, 0}}, {{-10, 0}, {10, 0}}, {{-20, 0}, {0, 0}, {20, 0}}};
    }
    // Gives the sprites of the active slots in slot order, so the comparison also covers the order
    // of the foods.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const auto& slot : plate->orderSprites)
            if (slot->GetGameObject()->ActiveSelf()) shown.push_back(slot->Sprite());
        return shown;
    }
    // The index is not checked, so it must stay below the three slots made in SetUp.
    Vector2 At(int i) const {
        return Engine::UI::RectTransform::Of(*plate->orderSprites[static_cast<std::size_t>(i)]->GetGameObject())->AnchoredPosition();
    }

    std::shared_ptr<ClientIconOrderPlate> plate;
};

// One order with the sprites and x positions expected slot by slot. The two expected lists have
// the same length, and y is not compared.
struct PlateCase {
    std::vector<FoodType> foods;
    std::vector<std::string> sprites;
    std::vector<float> xs;
};

class PlateLayoutTest : public ClientPlateTest, public ::testing::WithParamInterface<PlateCase> {};

TEST_P(PlateLayoutTest, SlotsTakeThePositionSetOfTheirCount) {
    // The smaller order must then switch off the slots it no longer uses and move the others.
    // Starting from a fresh plate would not show that the old layout is replaced.
    plate->SetOrder({FoodType::SODA, FoodType::HOTDOG, FoodType::FRIES}); // a full plate first
    plate->SetOrder(GetParam().foods);
    EXPECT_EQ(Shown(), GetParam().sprites);
    // Walks the expected positions, not the slots, so the empty order checks only that nothing is
    // shown.
    for (std::size_t i = 0; i < GetParam().xs.size(); ++i) EXPECT_FLOAT_EQ(At(static_cast<int>(i)).x, GetParam().xs[i]);
}

INSTANTIATE_TEST_SUITE_P(Plates, PlateLayoutTest,
                         ::testing::Values(PlateCase{{FoodType::SODA, FoodType::HOTDOG, FoodType::FRIES}, {"soda", "hotdog", "fries"}, {-20, 0, 20}},
                                           PlateCase{{FoodType::SODA, FoodType::FRIES}, {"soda", "fries"}, {-10, 10}},
                                           PlateCase{{FoodType::HOTDOG}, {"hotdog"}, {0}}, PlateCase{{}, {}, {}}));

TEST_F(ClientPlateTest, TooManyFoodsIsAnErrorAndAFoodWithoutIconShowsThePlaceholder) {
    try {
        plate->SetOrder({FoodType::SODA, FoodType::SODA, FoodType::SODA, FoodType::SODA});
        // Reached only when nothing was thrown, and it leaves the test at once. An exception of a
        // type not derived from runtime_error passes the catch and fails the test in the
        // framework.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "only 3 items supported. requested amount 4");
    }
    // The capture has to exist before the order is set, or the error logged during the call would
    // be missed. RECYCLE has no entry in the icon list, yet the soda after it must still get its
    // own icon.
    Engine::ScopedLogCapture log;
    EXPECT_NO_THROW(plate->SetOrder({FoodType::RECYCLE, FoodType::SODA}));
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "cant find sprite settings by Type RECYCLE"));
    EXPECT_EQ(Shown(), (std::vector<std::string>{ClientIconOrderPlate::MissingIcon, "soda"}));
}

// A timer with settings for FAST and MEDIUM only. SLOW is left out, and the low time test relies
// on that for its exception.
class ClientTimerTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        auto object = Engine::GameObject::Create("Timer");
        timer = object->AddComponent<ClientIconTimer>();
        auto fillObject = Engine::GameObject::Create("Fill", object.get());
        timer->timerOverImage = fillObject->AddComponent<Engine::UI::Image>();
        timer->floatMaterialProperty = fillObject->AddComponent<FloatMaterialProperty>();
        warning = Engine::GameObject::Create("Warning", object.get());
        timer->lowTimeWarning = warning;
        TimerColors fast, medium;
        fast.timerMainColor = Engine::Color{0, 1, 0, 1};
        medium.timerMainColor = Engine::Color{1, 1, 0, 1};
        // Only MEDIUM swaps the sprite, so finding "medium" on the image later proves that the
        // settings of the new band were applied.
        medium.replaceSprite = true;
        medium.timerSprite = "medium";
        timer->timerColorSettings = {{TimerType::FAST, fast}, {TimerType::MEDIUM, medium}};
    }
    std::shared_ptr<ClientIconTimer> timer;
    std::shared_ptr<Engine::GameObject> warning;
};

TEST_F(ClientTimerTest, TheFillCatchesUpWithinABandAndStartsEmptyInTheNext) {
    // The timer is given the share left but fills with the share spent: 1.0 left gives 0, 0.4 left
    // gives 0.6 and 0.95 left gives 0.05.
    timer->UpdateTimerView(TimerType::FAST, 1.0F);
    EXPECT_FLOAT_EQ(timer->Fill(), 0.0F);
    timer->UpdateTimerView(TimerType::FAST, 0.4F);
    EXPECT_LT(timer->Fill(), 0.6F); // tweening up
    App().RunSeconds(0.3);
    EXPECT_NEAR(timer->Fill(), 0.6F, 1e-4);
    EXPECT_NEAR(timer->timerOverImage->FillAmount(), 0.6F, 1e-4);
    // No time is run after this call. The fill must drop from 0.6 to 0.05 by itself, since a tween
    // across the change of band would still be near the old value.
    timer->UpdateTimerView(TimerType::MEDIUM, 0.95F);
    EXPECT_NEAR(timer->Fill(), 0.05F, 1e-4); // at once
    EXPECT_EQ(timer->timerOverImage->Sprite(), "medium");
    EXPECT_EQ(timer->timerOverImage->GetColor(), (Engine::Color{1, 1, 0, 1}));
}

TEST_F(ClientTimerTest, TheLowTimeWarningShowsBelowTheThresholdInEveryBand) {
    for (const auto band : {TimerType::FAST, TimerType::MEDIUM}) {
        // The threshold lies between 0.29 and 0.31. The second pass begins with the warning still
        // on from the first, so it also proves that a share above the threshold hides it again.
        timer->UpdateTimerView(band, 0.31F);
        EXPECT_FALSE(warning->ActiveSelf());
        timer->UpdateTimerView(band, 0.29F);
        EXPECT_TRUE(warning->ActiveSelf());
    }
    // The last share given was 0.29, so the warning goes because of the stop and not because time
    // came back.
    timer->OnTimerStop();
    EXPECT_FALSE(warning->ActiveSelf());
    EXPECT_THROW(timer->UpdateTimerView(TimerType::SLOW, 1.0F), std::runtime_error);
}

// The share of a band left, from the seconds spent in it; a band of no length is over.
struct RemainingCase {
    // Seconds spent, length of the band and the share expected: 2 s of 8 leave 1 - 2/8 = 0.75.
    // Spending 9 s of 8 gives 0, not a negative share, and a band of zero or negative length gives
    // 0 without a division deciding it.
    float elapsed, band, remaining;
};

class ClientRemainingTest : public ::testing::TestWithParam<RemainingCase> {};

TEST_P(ClientRemainingTest, ShareLeft) { EXPECT_FLOAT_EQ(ClientLookView::Remaining(GetParam().elapsed, GetParam().band), GetParam().remaining); }

INSTANTIATE_TEST_SUITE_P(Shares, ClientRemainingTest,
                         ::testing::Values(RemainingCase{0, 8, 1}, RemainingCase{2, 8, 0.75F}, RemainingCase{9, 8, 0}, RemainingCase{1, 0, 0},
                                           RemainingCase{1, -2, 0}));

TEST(ClientLookTest, MoodsAndBubblesTellTheStagesApart) {
    EXPECT_EQ(ClientLookView::MoodOf(TimerType::FAST), ClientLookView::Mood::Happy);
    EXPECT_EQ(ClientLookView::MoodOf(TimerType::MEDIUM), ClientLookView::Mood::Waiting);
    EXPECT_EQ(ClientLookView::MoodOf(TimerType::SLOW), ClientLookView::Mood::Angry);
    // Compares the text of the two C strings. Comparing the pointers would say nothing about equal
    // names stored twice.
    EXPECT_STRNE(ClientLookView::MoodSprite(ClientLookView::Mood::Waiting), ClientLookView::MoodSprite(ClientLookView::Mood::Angry));
    using Stage = ClientLookView::Stage;
    // The set drops duplicates, so a size of four proves that no two timed stages share a bubble.
    std::set<std::string> bubbles;
    for (const auto stage : {Stage::Calling, Stage::Ordering, Stage::Dishes, Stage::Review}) {
        EXPECT_TRUE(ClientLookView::IsTimed(stage));
        bubbles.insert(ClientLookView::BubbleSprite(stage));
    }
    EXPECT_EQ(bubbles.size(), 4U);
    // The stages without a timer have no bubble either, so the two answers must change together
    // when a stage is added.
    for (const auto stage : {Stage::Eating, Stage::Writing, Stage::Gone}) {
        EXPECT_FALSE(ClientLookView::IsTimed(stage));
        EXPECT_TRUE(ClientLookView::BubbleSprite(stage).empty());
    }
}

} // namespace
} // namespace QuarvelTest
