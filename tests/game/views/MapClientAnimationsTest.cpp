/*
 * Checks how a map client's skeleton animations are picked, how long they run and how they drive
 * its visibility. The fixture builds a skeleton with four named animations of known length and a
 * dictionary from animation types to lists of names. The tests start or end the client's visit,
 * run the clock past those lengths and read the track, the alpha and the enabled flags.
 */
#include "game/views/MapClientAnimations.h"
#include "engine/GameObject.h"
#include "engine/iso/IsoClickable.h"
#include "engine/iso/IsoObject.h"
#include "engine/iso/IsoSprite.h"
#include "engine/motion/Skeleton.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using Quarvel::Game::MapClientSkeletonAnimation;
using Type = Quarvel::Game::MapClientAnimations::AnimationType;

class MapClientAnimationsTest : public TestWorld {
protected:
    // Everything is added while the object is inactive, so the character wakes with its sprite,
    // collider, skeleton and dictionary in place. The lists hold the edge cases on purpose: happy
    // is empty, idle_sad has no entry, and angry names an animation that the skeleton does not
    // have.
    void SetUp() override {
        TestWorld::SetUp();
        auto data = std::make_shared<Engine::Motion::SkeletonData>();
        data->Animations = {{"arrive", 1.0F, {}}, {"smile", 0.5F, {}}, {"grin", 0.5F, {}}, {"jump", 2.0F, {}}};
        object = Engine::GameObject::Create("Client");
        object->SetActive(false);
        object->AddComponent<Engine::Iso::IsoObject>();
        sprite = object->AddComponent<Engine::Iso::IsoSprite>();
        collider = object->AddComponent<Engine::Iso::IsoClickable>();
        skeleton = object->AddComponent<Engine::Motion::SkeletonAnimation>(data);
        character = object->AddComponent<MapClientSkeletonAnimation>();
        character->animationsDict = {
            {Type::start, {"arrive"}}, {Type::idle_happy, {"smile", "grin"}}, {Type::happy, {}}, {Type::angry, {"jump", "missing"}}};
        object->SetActive(true);
        Frames(1);
    }
    // No entry on the track and an empty animation both read as an empty string, so the tests need
    // not tell them apart.
    std::string Playing() const {
        const auto entry = skeleton->State().GetCurrent(0);
        return entry && !entry->IsEmptyAnimation() ? std::string(entry->AnimationName()) : std::string();
    }

    std::shared_ptr<Engine::GameObject> object;
    std::shared_ptr<Engine::Iso::IsoSprite> sprite;
    std::shared_ptr<Engine::Iso::IsoClickable> collider;
    std::shared_ptr<Engine::Motion::SkeletonAnimation> skeleton;
    std::shared_ptr<MapClientSkeletonAnimation> character;
};

TEST_F(MapClientAnimationsTest, ItArrivesVisibleAndTappableThenIdlesWithNewPicks) {
    // The client begins unseen and cannot be tapped; PlayStartAnimation switches both on.
    EXPECT_FALSE(sprite->Enabled());
    EXPECT_FALSE(collider->Enabled());
    character->PlayStartAnimation();
    EXPECT_TRUE(sprite->Enabled());
    EXPECT_TRUE(collider->Enabled());
    EXPECT_EQ(Playing(), "arrive");
    // The arrival lasts 1.0 second, so at 1.1 an idle is playing. Either name from the happy list
    // is a valid pick.
    App().RunSeconds(1.1);
    EXPECT_TRUE(Playing() == "smile" || Playing() == "grin") << Playing();
    EXPECT_FLOAT_EQ(character->Alpha(), 1.0F);
}

TEST_F(MapClientAnimationsTest, PlayOnceGivesTheLengthOrZeroForNothingToPlay) {
    EXPECT_FLOAT_EQ(character->PlayOnce(Type::start), 1.0F);
    EXPECT_FLOAT_EQ(character->PlayOnce(Type::happy), 0.0F);    // an empty list
    EXPECT_FLOAT_EQ(character->PlayOnce(Type::idle_sad), 0.0F); // no list
    EXPECT_EQ(Playing(), "");
}

TEST_F(MapClientAnimationsTest, AnEmptyHappyListStillFadesOutAtOnce) {
    character->PlayStartAnimation();
    App().RunSeconds(0.5);
    character->PlayDissapearAnimation(Type::happy);
    EXPECT_FALSE(collider->Enabled());
    // With nothing to play there is no length to wait for, so 0.3 seconds are enough for the whole
    // fade. No idle type may remain, or the client would go on idling.
    App().RunSeconds(0.3);
    EXPECT_FLOAT_EQ(character->Alpha(), 0.0F);
    EXPECT_FALSE(character->IdleAnimType().has_value());
}

TEST_F(MapClientAnimationsTest, ADisappearanceWaitsForItsAnimation) {
    // The fixture's list could also pick the missing name, which has no length; a single entry
    // makes the wait certain.
    character->animationsDict[Type::angry] = {"jump"};
    character->PlayStartAnimation();
    App().RunSeconds(0.5);
    character->PlayDissapearAnimation(Type::angry);
    EXPECT_EQ(Playing(), "jump");
    // The jump lasts 2.0 seconds: after 1.0 the client is still fully visible, and by 2.5 it has
    // faded out.
    App().RunSeconds(1.0);
    EXPECT_FLOAT_EQ(character->Alpha(), 1.0F);
    App().RunSeconds(1.5);
    EXPECT_FLOAT_EQ(character->Alpha(), 0.0F);
}

TEST_F(MapClientAnimationsTest, AMissingAnimationPlaysNothing) {
    // The list is not empty, but its name is unknown to the skeleton. The result is the same 0 as
    // for an empty list, not an error.
    character->animationsDict[Type::angry] = {"missing"};
    EXPECT_FLOAT_EQ(character->PlayOnce(Type::angry), 0.0F);
    EXPECT_EQ(Playing(), "");
}

} // namespace
} // namespace QuarvelTest
