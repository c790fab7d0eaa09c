/*
 * Checks small level views by building one component on a fresh object, triggering it with a
 * direct call or a fired event, and reading the text, alpha, fill or active flags it leaves. Timed
 * effects are stepped with RunSeconds, so a reading depends on the total time run since the effect
 * began. The parameterised suites cover the parts that need no clock: a caption and a count of
 * pictures.
 */
#include "game/LevelFakes.h"

#include "engine/GameObject.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/MetaEvents.h"
#include "game/views/BoosterActivators.h"
#include "game/views/FloatMaterialProperty.h"
#include "game/views/MoneyReward.h"
#include "game/views/StationFoodViews.h"
#include "game/views/StationHintView.h"
#include "game/views/StationTimerIcon.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using EventManager = Ostrel::Events::EventManager;
namespace Events = Quarvel::Events;

class ViewEffectsTest : public LevelTestWorld {};

struct CaptionCase {
    int amount;
    bool doubled;
    const char* text;
};

class MoneyCaptionTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(MoneyCaptionTest, TheUndoubledAmountWithTheMarkOfDoubling) {
    EXPECT_EQ(Game::MoneyReward::Caption(GetParam().amount, GetParam().doubled), GetParam().text);
}

// The amount is not multiplied: 40 under doubling reads "+40 x2", not "+80". Zero still gets its
// plus.
INSTANTIATE_TEST_SUITE_P(Captions, MoneyCaptionTest,
                         ::testing::Values(CaptionCase{40, true, "+40 x2"}, CaptionCase{40, false, "+40"}, CaptionCase{0, false, "+0"}));

TEST_F(ViewEffectsTest, TheRewardTextFadesInAndOutUnderDoubleIncome) {
    // The booster has to be active before the reward plays: PlayWithDelay is given just an amount
    // and a delay, so the "x2" comes from this set.
    Boosters->Active.insert(BoosterName::DoubleIncome);
    auto object = Engine::GameObject::Create("Money");
    auto reward = object->AddComponent<Game::MoneyReward>();
    reward->valueText = object->AddComponent<Engine::UI::Text>();
    // With a delay of 0.5 s, nothing is written at 0.4 s; at 1.3 s the text is up at full alpha,
    // and at 3.3 s it has faded to 0.
    reward->PlayWithDelay(40, 0.5F);
    App().RunSeconds(0.4);
    EXPECT_EQ(reward->valueText->GetText(), "");
    App().RunSeconds(0.9);
    EXPECT_EQ(reward->valueText->GetText(), "+40 x2");
    EXPECT_FLOAT_EQ(reward->valueText->GetColor().a, 1.0F);
    App().RunSeconds(2.0);
    EXPECT_FLOAT_EQ(reward->valueText->GetColor().a, 0.0F);
}

TEST_F(ViewEffectsTest, ABoosterEffectStartsOnlyForItsOwnBoosterWhileEnabled) {
    auto object = Engine::GameObject::Create("Fx");
    auto fx = object->AddComponent<Engine::Motion::ParticleSystem>();
    auto activator = object->AddComponent<Game::BoosterParticleFxActivator>();
    activator->booster = BoosterName::Sale;
    activator->fx = fx;
    // Stopping first means that a playing effect can be put down to the event fired below.
    fx->Stop();
    EventManager::Fire(Events::Booster_Spent(BoosterName::Drone));
    EXPECT_FALSE(fx->IsPlaying());
    EventManager::Fire(Events::Booster_Spent(BoosterName::Sale));
    EXPECT_TRUE(fx->IsPlaying());
    fx->Stop();
    // The same event that started the effect a moment ago must now leave it stopped, because a
    // disabled activator does not react.
    activator->SetEnabled(false);
    EventManager::Fire(Events::Booster_Spent(BoosterName::Sale));
    EXPECT_FALSE(fx->IsPlaying());
}

TEST_F(ViewEffectsTest, AHintPulsesOnceOrUntilStopped) {
    auto object = Engine::GameObject::Create("Hint");
    auto hint = object->AddComponent<Game::StationHintView>();
    hint->ring = object->AddComponent<Engine::UI::Image>();
    // False asks for a single pulse, which is over within the second and turns the ring off. True
    // keeps pulsing, so the hint is still playing after 3 s and ends with Stop.
    hint->Play(false);
    EXPECT_TRUE(hint->IsPlaying());
    App().RunSeconds(1.0);
    EXPECT_FALSE(hint->IsPlaying());
    EXPECT_FALSE(hint->ring->Enabled());
    hint->Play(true);
    App().RunSeconds(3.0);
    EXPECT_TRUE(hint->IsPlaying());
    EXPECT_TRUE(hint->ring->Enabled());
    // No frame runs between Stop and the check, so the ring must be switched off inside the call.
    hint->Stop();
    EXPECT_FALSE(hint->ring->Enabled());
}

// Ready foods on a station: one picture alone, one per food from two on.
struct ReadyCase {
    int count;
    bool single;
    int many;
};

class ReadyFoodsTest : public TestWorld, public ::testing::WithParamInterface<ReadyCase> {};

TEST_P(ReadyFoodsTest, PicturesShown) {
    auto object = Engine::GameObject::Create("Ready");
    auto view = object->AddComponent<Game::StationShowReadyFood>();
    view->singleFood = Engine::GameObject::Create("One", object.get());
    for (int i = 0; i < 3; ++i) view->multipleFoods.push_back(Engine::GameObject::Create("Many", object.get()));
    view->SetVisible(GetParam().count);
    EXPECT_EQ(view->singleFood->ActiveSelf(), GetParam().single);
    int many = 0;
    for (const auto& food : view->multipleFoods) many += food->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(many, GetParam().many);
    // The view remembers the count it was asked for, not the number of pictures it could show: for
    // 5 foods it reports 5 while 3 are active.
    EXPECT_EQ(view->VisibleCount(), GetParam().count);
}

// The last case asks for more foods than there are pictures: 5 against 3 shows all three and must
// not run past the end of the list.
INSTANTIATE_TEST_SUITE_P(Counts, ReadyFoodsTest,
                         ::testing::Values(ReadyCase{0, false, 0}, ReadyCase{1, true, 0}, ReadyCase{2, false, 2}, ReadyCase{3, false, 3},
                                           ReadyCase{5, false, 3}));

TEST_F(ViewEffectsTest, AStationClockFillsOverItsTimeAndHidesAtTheEnd) {
    auto object = Engine::GameObject::Create("Clock");
    auto face = Engine::GameObject::Create("Face", object.get());
    auto fillImage = face->AddComponent<Engine::UI::Image>();
    auto icon = object->AddComponent<Game::StationTimerIcon>();
    icon->visual = face;
    // The property sits on the same object as the image, and the value written through it arrives
    // as the image's fill, which is why the test reads fillImage.
    icon->fillAmount = face->AddComponent<Game::FloatMaterialProperty>();
    icon->Show(2.0F);
    EXPECT_TRUE(face->ActiveSelf());
    // 1 s of 2 s is a fill of 0.5; the tolerance leaves room for the clock moving in whole frames.
    App().RunSeconds(1.0);
    EXPECT_NEAR(fillImage->FillAmount(), 0.5F, 0.05F);
    icon->Show(2.0F); // the next food: from empty again
    // Read before any frame has run, so the drop from about 0.5 to 0 has to happen inside Show.
    EXPECT_FLOAT_EQ(icon->fillAmount->GetValue(), 0.0F);
    App().RunSeconds(2.2);
    EXPECT_FALSE(icon->IsShown());
    EXPECT_FALSE(face->ActiveSelf());
    icon->Show(0.0F); // no time: fills and hides at once
    Frames(2);
    EXPECT_FALSE(icon->IsShown());
}

} // namespace
} // namespace QuarvelTest
