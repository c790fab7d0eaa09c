/*
 * Attaches starters to game objects and reads a shared journal to see who drives the game state
 * and in what order. The first live starter builds the state and updates it each frame; a later
 * one is refused as the instance but remains a component that still gets its own updates. Because
 * the journal records order, the tests clear it before the frames they measure.
 */
#include "GameStateTestSupport.h"

#include "core/AStarter.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

class LevelStarter final : public Quarvel::Core::AStarter<LevelStarter> {
public:
    Journal* Log = nullptr;

protected:
    void Update() override {
        // The base update comes first, so the state's entries stand before "starter" in the
        // journal.
        AStarter::Update();
        if (Log) Log->push_back("starter");
    }
};

class AStarterTest : public ProjectWorld {
protected:
    std::shared_ptr<LevelStarter> AddStarter(const std::string& name) {
        auto starter = Engine::GameObject::Create(name)->AddComponent<LevelStarter>();
        // The journal is attached only after the component exists, which is why Update checks the
        // pointer before writing.
        starter->Log = &Log;
        return starter;
    }
};

TEST_F(AStarterTest, TheStarterBuildsTheStateAndDrivesItOncePerFrameBeforeItsOwnWork) {
    auto starter = AddStarter("Starter");
    EXPECT_EQ(LevelStarter::Instance(), starter);
    ASSERT_NE(Quarvel::Core::GameState::Instance(), nullptr);
    EXPECT_EQ(StatesBuilt, 1);
    Log.clear();
    Frames(2);
    EXPECT_EQ(Log, (Journal{"Update:a", "Update:b", "starter", "Update:a", "Update:b", "starter"}));

    Log.clear();
    App().SetFocus(false);
    Frames(1);
    EXPECT_EQ(Log, (Journal{"Focus:false:a", "Focus:false:b", "State_AppFocus:false", "Update:a", "Update:b", "starter"}));
}

TEST_F(AStarterTest, ASecondLiveStarterIsRefusedAndTheFirstKeepsDriving) {
    auto first = AddStarter("First");
    Engine::ScopedLogCapture capture;
    auto second = AddStarter("Second");
    EXPECT_TRUE(capture->Contains(Engine::LogLevel::Error, "Failed to create QuarvelTest::(anonymous namespace)::LevelStarter instance - "
                                                           "QuarvelTest::(anonymous namespace)::LevelStarter already exists"));
    EXPECT_EQ(LevelStarter::Instance(), first);

    Log.clear();
    Frames(1);
    // Both starters log their own update, but the controllers appear once, so the refused one does
    // not drive the state.
    EXPECT_EQ(Log, (Journal{"Update:a", "Update:b", "starter", "starter"})); // the state once

    // Removing the refused starter must not clear the instance, which belongs to the first.
    // Removing the first does clear it.
    Engine::Object::DestroyImmediate(second->GetGameObject());
    EXPECT_EQ(LevelStarter::Instance(), first);
    Engine::Object::DestroyImmediate(first->GetGameObject());
    EXPECT_EQ(LevelStarter::Instance(), nullptr);

    auto third = AddStarter("Third");
    EXPECT_EQ(LevelStarter::Instance(), third);
    // The count is still 1 although the third starter took over, so it built no second state.
    EXPECT_EQ(StatesBuilt, 1);
}

} // namespace
} // namespace QuarvelTest
