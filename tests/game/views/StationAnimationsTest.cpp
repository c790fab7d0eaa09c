/*
 * Drives three station animation components on hand-built objects and checks what they leave on
 * screen at chosen moments of simulated time. The upgrade and appear tests start a routine and
 * then advance the application clock, so their expectations depend on the order and the sum of the
 * RunSeconds calls. The cargo test is driven by fired events instead, and reads the skeleton's
 * current track and the captured log.
 */
#include "game/views/StationAnimations.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/iso/IsoObject.h"
#include "engine/iso/IsoSprite.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/motion/Skeleton.h"
#include "engine/ui/Text.h"
#include "events/EventManager.h"
#include "events/LevelEvents.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using namespace Quarvel::Game;
using EventManager = Ostrel::Events::EventManager;

struct ChangeCase {
    float from, to;
    const char* text;
};

class UpgradeChangeTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(UpgradeChangeTest, ARiseHasItsPlus) { EXPECT_EQ(ValesUpgradeAnimation::ChangeText(GetParam().from, GetParam().to), GetParam().text); }

// The text is the second value minus the first: 2 to 4 gives "+2", 3 to 1.5 gives "-1.5" with its
// own minus, and equal values give a bare "0" without a plus.
INSTANTIATE_TEST_SUITE_P(Changes, UpgradeChangeTest,
                         ::testing::Values(ChangeCase{2, 4, "+2"}, ChangeCase{3, 1.5F, "-1.5"}, ChangeCase{5, 5, "0"},
                                           ChangeCase{0.5F, 0.75F, "+0.25"}));

class StationAnimationsTest : public TestWorld {};

TEST_F(StationAnimationsTest, TheUpgradeTextsShowTheValuesAfterASecond) {
    Engine::LocalizationManager::Instance().LoadAll();
    auto object = Engine::GameObject::Create("Upgrade");
    auto animation = object->AddComponent<ValesUpgradeAnimation>();
    animation->oldText = Engine::GameObject::Create("Old", object.get())->AddComponent<Engine::UI::Text>();
    animation->cangeText = Engine::GameObject::Create("Change", object.get())->AddComponent<Engine::UI::Text>();
    animation->resultText = Engine::GameObject::Create("New", object.get())->AddComponent<Engine::UI::Text>();
    auto routine = animation->StartRoutine(animation->AnimateUpgrade(UpgradeAttribute::Slots, 2, 3));
    // At 0.9 s the change text is still empty; the next 0.2 s bring the clock to 1.1 s, past the
    // one-second mark, where all three texts are filled.
    App().RunSeconds(0.9);
    EXPECT_EQ(animation->cangeText->GetText(), "");
    App().RunSeconds(0.2);
    EXPECT_EQ(animation->oldText->GetText(), "2");
    EXPECT_EQ(animation->cangeText->GetText(), "+1");
    EXPECT_EQ(animation->resultText->GetText(), "3");
    // The total is now 1.1 + 2.6 = 3.7 s, by which time the change text is cleared again.
    App().RunSeconds(2.6);
    EXPECT_EQ(animation->cangeText->GetText(), "");
    (void)routine;
}

TEST_F(StationAnimationsTest, AStationAppearsInPlaceOfItsPlaceholder) {
    auto station = Engine::GameObject::Create("Station");
    station->AddComponent<Engine::Iso::IsoObject>();
    auto sprites = Engine::GameObject::Create("Sprites", station.get());
    auto sprite = sprites->AddComponent<Engine::Iso::IsoSprite>();
    // An alpha other than 1 shows that the fade ends at the sprite's own tint and not at full
    // opacity.
    sprite->Tint.a = 0.8F;
    auto replacement = Engine::GameObject::Create("Placeholder", station.get());
    auto placeholderSprite = replacement->AddComponent<Engine::Iso::IsoSprite>();
    auto animation = station->AddComponent<StationAppearAnimation>();
    animation->spritesRoot = sprites;
    animation->replacement = replacement;
    animation->PrepareToAppear();
    EXPECT_FALSE(sprites->ActiveSelf());
    EXPECT_TRUE(replacement->ActiveSelf());
    animation->StartRoutine(animation->AnimateAppear());
    // After 0.6 s the sprites are active but still below 0.8, so the fade is under way; at 1.2 s
    // it is complete and the placeholder is gone.
    App().RunSeconds(0.6);
    EXPECT_TRUE(sprites->ActiveSelf());
    EXPECT_LT(sprite->Tint.a, 0.8F);
    App().RunSeconds(0.6);
    EXPECT_FALSE(replacement->ActiveSelf());
    EXPECT_NEAR(sprite->Tint.a, 0.8F, 1e-4);
    EXPECT_FLOAT_EQ(placeholderSprite->Tint.a, 1.0F);
}

TEST_F(StationAnimationsTest, TheCargoCharacterAnswersThePhoneAndAMissingAnimationOnlyLogs) {
    auto data = std::make_shared<Engine::Motion::SkeletonData>();
    data->Animations = {{"phone", 1.0F, {}}, {"idle", 1.0F, {}}, {"idle2", 1.0F, {}}};
    auto object = Engine::GameObject::Create("Cargo");
    object->SetActive(false);
    auto skeleton = object->AddComponent<Engine::Motion::SkeletonAnimation>(data);
    auto character = object->AddComponent<CargoStationAnimation>();
    // The skeleton owns an "idle2" clip, but this table has no entry for IDLE_INNACTIVE2, and the
    // log check at the end relies on that gap.
    character->animations = {{CargoStationAnimation::AnimationType::IDLE_PHONE, "phone"},
                             {CargoStationAnimation::AnimationType::IDLE_INNACTIVE, "idle"}};
    object->SetActive(true);
    EventManager::Fire(Quarvel::Events::AnswerOnCall(nullptr));
    EXPECT_EQ(skeleton->State().GetCurrent(0)->AnimationName(), "phone");
    // The "phone" clip lasts 1 s, so 1.2 s is past its end and the track has moved on to "idle".
    App().RunSeconds(1.2);
    EXPECT_EQ(skeleton->State().GetCurrent(0)->AnimationName(), "idle");
    Engine::ScopedLogCapture log;
    EXPECT_NO_THROW(EventManager::Fire(Quarvel::Events::Level_WillStart(nullptr)));
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "cant find animation by type: IDLE_INNACTIVE2"));
}

} // namespace
} // namespace QuarvelTest
