/*
 * Checks that VorskInitializer starts the SDK once, whether it is called directly or brought in by
 * the startup scene. The SDK's calls end up in the VorskRecorder singleton as two lists, names and
 * JSON arguments, and the tests read them back by name through CallsNamed().
 */
#include "services/VorskInitializer.h"

#include "engine/GameObject.h"
#include "engine/sdk/VorskRecorder.h"
#include "scenes/Scenes.h"
#include "services/gdpr/GDPR.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using Engine::Sdk::VorskRecorder;
using Quarvel::Services::VorskInitializer;

// Data is a member, so the folder exists before SetUp() points the application's data path at it.
class VorskInitializerTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        App().DataPath = Data.Path();
    }
    // Pairs the two lists by index: if names[3] matches, calls[3] holds its arguments. The loop
    // stops at the shorter list, and a name that was never called gives an empty vector.
    std::vector<nlohmann::json> CallsNamed(const std::string& name) const {
        std::vector<nlohmann::json> found;
        const auto names = VorskRecorder::getInstance().CallNames();
        const auto calls = VorskRecorder::getInstance().Calls();
        for (std::size_t i = 0; i < calls.size() && i < names.size(); ++i)
            if (names[i] == name) found.push_back(calls[i]);
        return found;
    }
    TempDir Data;
};

// The SDK starts once per process with the configured parameters, and its server data goes to
// the SDK's own log.
TEST_F(VorskInitializerTest, StartsTheSdkOnceWithTheServiceParametersAndLogsTheServerData) {
    auto initializer = Engine::GameObject::Create("Vorsk")->AddComponent<VorskInitializer>();
    // The flag is static and belongs to the class, so it must still be false with a component
    // created but not yet initialized.
    EXPECT_FALSE(VorskInitializer::IsInitialized());
    initializer->Initialize();
    auto again = Engine::GameObject::Create("Vorsk2")->AddComponent<VorskInitializer>();
    again->Initialize();
    EXPECT_TRUE(VorskInitializer::IsInitialized());

    const auto starts = CallsNamed("VorskService.initWithParams");
    // Two components called Initialize(), yet a single start is recorded.
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["crashReportEnabled"], true);
    EXPECT_EQ(starts[0]["localPushNotificationsEnabled"], true);
    EXPECT_EQ(starts[0]["trunvel"]["forwardMetrics"], true);

    // The server data is looked for after two more frames, which give the SDK time to deliver it.
    Frames(2);
    const auto lines = CallsNamed("VorskLog.addLog");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["line"], "Received server data: {}");
}

TEST_F(VorskInitializerTest, TheEntryPointStartsItAndItOutlivesTheFirstScene) {
    com::brasmo::gdpr::GDPR::Instance().AcceptPolicy();
    Quarvel::Scenes::RegisterScenes();
    App().Scenes().LoadSceneNow(Quarvel::Scenes::StartupSceneIndex);
    Frames(5);
    EXPECT_TRUE(VorskInitializer::IsInitialized());
    App().Scenes().LoadSceneNow(Quarvel::Scenes::LevelSceneIndex);
    Frames(2);
    // Loading the level scene must not destroy the component, and the unchanged start count shows
    // that the scene change did not start the SDK again.
    EXPECT_NE(App().Scenes().FindObjectOfType<VorskInitializer>(), nullptr);
    EXPECT_EQ(CallsNamed("VorskService.initWithParams").size(), 1u);
}

} // namespace
} // namespace QuarvelTest
