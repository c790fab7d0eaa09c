/*
 * Checks two small scene helpers: the camera size worked out from the screen's shape, and the
 * component that hides an object whose feature is locked.
 */
#include "game/LevelFakes.h"

#include "engine/GameObject.h"
#include "game/views/LevelSceneHelpers.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using Game::LevelCameraAspect;

// The default target of 25.6 x 14.4 units on screens of several shapes.
struct AspectCase {
    float width, height, size;
};

class CameraAspectTest : public ::testing::TestWithParam<AspectCase> {};

// The size is half the visible height. A screen narrower than the target must still fit the width:
// 1600 x 1200 gives 25.6 / 1.3333 / 2 = 9.6. A wider one keeps 14.4 / 2 = 7.2, as does a screen
// with a zero side.
TEST_P(CameraAspectTest, OrthographicSize) {
    EXPECT_NEAR(LevelCameraAspect::OrthographicSize(25.6F, 14.4F, GetParam().width, GetParam().height), GetParam().size, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraAspectTest,
                         ::testing::Values(AspectCase{1600, 1200, 9.6F}, AspectCase{2100, 900, 7.2F}, AspectCase{1920, 1080, 7.2F},
                                           AspectCase{540, 960, 22.7555556F}, AspectCase{0, 0, 7.2F}, AspectCase{1920, 0, 7.2F}));

class LockedObjectTest : public LevelTestWorld {};

TEST_F(LockedObjectTest, ALockedFeaturesObjectHidesWhenTheSceneStarts) {
    Locks->Locked.insert(LockId::Likes);
    auto locked = Engine::GameObject::Create("Likes");
    locked->AddComponent<Game::DeactivateLockedObject>()->lockId = LockId::Likes;
    auto open = Engine::GameObject::Create("Other");
    open->AddComponent<Game::DeactivateLockedObject>()->lockId = LockId::Emoji;
    // The lock is read on this frame, not when the component is added, so lockId can be set right
    // after AddComponent.
    Frames(1);
    EXPECT_FALSE(locked->ActiveSelf());
    EXPECT_TRUE(open->ActiveSelf());
}

} // namespace
} // namespace QuarvelTest
