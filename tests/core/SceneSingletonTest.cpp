/*
 * Checks how a scene singleton is found, initialised once, replaced and found again after its
 * object is destroyed.
 */
#include "support/TestWorld.h"

#include "core/SceneSingleton.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

class LoadingScreen final : public Quarvel::SceneSingleton<LoadingScreen> {
public:
    int Inits = 0;

protected:
    // Counting the calls makes a repeated initialisation visible.
    void Init() override { ++Inits; }
};

using SceneSingletonTest = TestWorld;

TEST_F(SceneSingletonTest, AnInactiveObjectIsFoundAndInitialisedOnce) {
    auto root = Engine::GameObject::Create("Canvas");
    root->SetActive(false);
    // Under an inactive parent the component does not wake, so Init has not run until Instance()
    // is first asked for.
    auto screen = Engine::GameObject::Create("Loading", root.get())->AddComponent<LoadingScreen>();
    EXPECT_EQ(screen->Inits, 0);

    EXPECT_EQ(LoadingScreen::Instance(), screen);
    EXPECT_EQ(LoadingScreen::Instance(), screen);
    EXPECT_EQ(screen->Inits, 1);
    root->SetActive(true); // waking does not run Init again
    EXPECT_EQ(screen->Inits, 1);
}

TEST_F(SceneSingletonTest, ASecondObjectWarnsAndReplacesTheFirst) {
    auto first = Engine::GameObject::Create("First")->AddComponent<LoadingScreen>();
    // On an active object Init runs as the component is added, without a call to Instance().
    EXPECT_EQ(first->Inits, 1);
    Engine::ScopedLogCapture capture;
    auto second = Engine::GameObject::Create("Second")->AddComponent<LoadingScreen>();
    // The message holds the full type name, so renaming the class or moving it to another
    // namespace changes this text.
    EXPECT_TRUE(capture->Contains(Engine::LogLevel::Warning, "SceneSingleton(QuarvelTest::(anonymous namespace)::LoadingScreen) already created!"));
    EXPECT_EQ(LoadingScreen::Instance(), second);

    Engine::Object::DestroyImmediate(second->GetGameObject());
    // The first object was replaced but not destroyed, so the search falls back to it. Once it is
    // gone too, the result is null.
    EXPECT_EQ(LoadingScreen::Instance(), first); // found again among the live ones
    Engine::Object::DestroyImmediate(first->GetGameObject());
    EXPECT_EQ(LoadingScreen::Instance(), nullptr);
}

} // namespace
} // namespace QuarvelTest
