#include "GameStateTestSupport.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using Quarvel::Core::GameState;

// A write that cannot wait for an open group: the focus lost or the application quitting.
class GameStateOpenGroupWriteTest : public StateWorld {
protected:
    void SetUp() override {
        StateWorld::SetUp();
        State = std::make_unique<GameState>();
        State->SetSaveStorage(Storage);
        State->SetRegistrations(Rows({"a"}));
        State->Reload(false);
        Log.clear();
        Storage->Writes = 0;
    }
    void TearDown() override {
        State.reset();
        StateWorld::TearDown();
    }
    std::unique_ptr<GameState> State;
};

struct Ending {
    const char* Name;
    void (*End)(GameState&);
};

class GameStateEndingTest : public GameStateOpenGroupWriteTest, public ::testing::WithParamInterface<Ending> {};

// The group's pending completion runs first, then one write holds it; the group's own close
// writes again without running the completion a second time.
TEST_P(GameStateEndingTest, AnOpenGroupIsWrittenWithItsCompletionRunOnce) {
    auto group = State->BeginUnsaveGroup();
    int completed = 0;
    auto completion = State->AddPendingCompletion([&] {
        ++completed;
        Controller("a").SavedValue = "finished";
        State->Save(); // a save asked for inside the group waits, as any other
    });
    Controller("a").SavedValue = "paid";
    GetParam().End(*State);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Storage->Writes, 1);
    EXPECT_NE(Storage->Text.find("value=\"finished\""), std::string::npos) << Storage->Text;

    GetParam().End(*State); // a second ending writes, and finds nothing left to complete
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Storage->Writes, 2);
    completion.Dispose();
    group.Dispose();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Storage->Writes, 3);
}

INSTANTIATE_TEST_SUITE_P(Endings, GameStateEndingTest,
                         ::testing::Values(Ending{"FocusLost", [](GameState& s) { s.OnAppFocus(false); }},
                                           Ending{"Quit", [](GameState& s) { s.OnAppQuit(); }}),
                         [](const ::testing::TestParamInfo<Ending>& param) { return std::string(param.param.Name); });

TEST_F(GameStateOpenGroupWriteTest, WithoutAnOpenGroupFocusAndQuitWriteNothingOfTheirOwn) {
    int completed = 0;
    auto completion = State->AddPendingCompletion([&] { ++completed; });
    State->OnAppFocus(false);
    State->OnAppFocus(true);
    State->OnAppQuit();
    EXPECT_EQ(Storage->Writes, 0);
    EXPECT_EQ(completed, 0);
}

TEST_F(GameStateOpenGroupWriteTest, RegainedFocusAndADisposedCompletionDoNotRunIt) {
    auto group = State->BeginUnsaveGroup();
    int completed = 0;
    auto completion = State->AddPendingCompletion([&] { ++completed; });
    State->OnAppFocus(true);
    EXPECT_EQ(Storage->Writes, 0);
    completion.Dispose();
    State->OnAppFocus(false);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Storage->Writes, 1);
    // A token that outlives the state closes without effect.
    auto late = State->AddPendingCompletion([&] { ++completed; });
    group.Dispose();
    State.reset();
    late.Dispose();
    EXPECT_EQ(completed, 0);
}

TEST_F(GameStateOpenGroupWriteTest, TheQuitIsHeardBeforeTheWrite) {
    auto group = State->BeginUnsaveGroup();
    struct Listener {
        Journal* Log;
        void OnQuit() { Log->push_back("quitting"); }
    } listener{&Log};
    State->AppQuitting.Add({&listener, &Listener::OnQuit});
    State->OnAppQuit();
    State->AppQuitting.Remove({&listener, &Listener::OnQuit});
    EXPECT_EQ(Log, (Journal{"quitting", "write"}));
}

TEST_F(GameStateOpenGroupWriteTest, AFailingCompletionIsLoggedAndTheWriteStillHappens) {
    auto group = State->BeginUnsaveGroup();
    auto completion = State->AddPendingCompletion([] { throw std::runtime_error("no progress"); });
    Engine::ScopedLogCapture capture;
    State->OnAppFocus(false);
    EXPECT_EQ(Storage->Writes, 1);
    EXPECT_TRUE(capture->Contains(Engine::LogLevel::Error, "no progress"));
}

} // namespace
} // namespace QuarvelTest
