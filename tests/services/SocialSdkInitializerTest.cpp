/*
 * Checks how SocialSdkInitializer starts the simulated social SDK. Initialize() asks for the
 * start, the SDK answers in a later frame, and the component then reports itself initialized and
 * raises OnInitialized. Engine::SocialSdk counts activations across components, which is how the
 * tests see repeated or failed starts.
 */
#include "services/SocialSdkInitializer.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/services/SocialSdk.h"
#include "scenes/Scenes.h"
#include "services/gdpr/GDPR.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using Quarvel::Services::SocialSdkInitializer;
using SocialSdkInitializerTest = TestWorld;

TEST_F(SocialSdkInitializerTest, StartsOnceAndReportsTheActivation) {
    auto initializer = Engine::GameObject::Create("Sdk")->AddComponent<SocialSdkInitializer>();
    int raised = 0;
    initializer->OnInitialized.Add(Engine::Delegate<void()>::FromCallable([&raised] { ++raised; }));
    initializer->Initialize();
    // The second call comes before the SDK has answered, so the component must remember that a
    // start is under way; otherwise raised or the activation count would exceed 1.
    initializer->Initialize();
    EXPECT_FALSE(initializer->IsInitialized()); // the SDK answers later, on the main thread
    Frames(2);
    EXPECT_TRUE(initializer->IsInitialized());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Engine::SocialSdk::Activations(), 1);

    auto again = Engine::GameObject::Create("Sdk2")->AddComponent<SocialSdkInitializer>();
    again->Initialize(); // the SDK runs already: at once
    EXPECT_TRUE(again->IsInitialized());
    // One activation per component: the second finds the SDK running and needs no frame, but still
    // reports its own activation.
    EXPECT_EQ(Engine::SocialSdk::Activations(), 2);
}

TEST_F(SocialSdkInitializerTest, AFailedStartIsLoggedAndNothingIsRaised) {
    Engine::SocialSdk::SetFailsToStart(true);
    auto initializer = Engine::GameObject::Create("Sdk")->AddComponent<SocialSdkInitializer>();
    int raised = 0;
    initializer->OnInitialized.Add(Engine::Delegate<void()>::FromCallable([&raised] { ++raised; }));
    // The capture has to be open before Initialize(), since the error is logged between that call
    // and the end of the two frames.
    Engine::ScopedLogCapture log;
    initializer->Initialize();
    Frames(2);
    EXPECT_FALSE(initializer->IsInitialized());
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(Engine::SocialSdk::Activations(), 0);
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "SocialSdkInitializer"));
}

TEST_F(SocialSdkInitializerTest, TheEntryPointStartsItBeforeTheGameState) {
    TempDir data;
    App().DataPath = data.Path();
    com::brasmo::gdpr::GDPR::Instance().AcceptPolicy();
    // The scenes must be registered before one can be loaded by index. The component is not
    // created here: the startup scene has to bring it, and the single activation shows that it did
    // so once.
    Quarvel::Scenes::RegisterScenes();
    App().Scenes().LoadSceneNow(Quarvel::Scenes::StartupSceneIndex);
    Frames(5);
    EXPECT_EQ(Engine::SocialSdk::Activations(), 1);
}

} // namespace
} // namespace QuarvelTest
