/*
 * Runs a GameState over recording controllers and compares one journal, shared by the controllers,
 * the memory storage and the event hooks, so that a single vector proves the order of lifecycle
 * calls, writes and events. A test fills Storage->Text and FailOn first, builds the state with
 * Make, then calls Reload and reads the journal. Tests of the real save file pass a null storage
 * after Make, and their writes then leave no journal entry.
 */
#include "GameStateTestSupport.h"

#include "core/CoroutineRunner.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace QuarvelTest {
namespace {

using Quarvel::Core::GameState;
using Quarvel::Core::StateControllerError;

class GameStateTest : public StateWorld {
protected:
    // Call it once per test. The new GameState is constructed before the assignment drops the old
    // one, so a second call would meet the "Instance already created!" error unless State is reset
    // first.
    GameState& Make(const std::vector<std::string>& keys) {
        State = std::make_unique<GameState>();
        State->SetSaveStorage(Storage);
        State->SetRegistrations(Rows(keys));
        return *State;
    }
    std::unique_ptr<GameState> State;
    void TearDown() override {
        // The state goes before the base class takes the world down, so whatever its destruction
        // touches is still there.
        State.reset();
        StateWorld::TearDown();
    }
};

// The save names a, c and zz. Load runs only for a and c, b still gets its PostLoad, and zz has no
// controller and is passed over. The single write comes after the last PostLoad and before
// State_Loaded.
TEST_F(GameStateTest, ReloadRunsEachPassOverAllBeforeTheNextAndWritesOnce) {
    Storage->Text = R"(<root version="4"><a value="1"/><c value="3"/><zz/></root>)";
    Engine::ScopedLogCapture capture;
    Make({"a", "b", "c"}).Reload(false);

    EXPECT_EQ(Log, (Journal{"Init:a", "Init:b", "Init:c", "PostInit:a", "PostInit:b", "PostInit:c", "Load:a", "Load:c", "PostLoad:a", "PostLoad:b",
                            "PostLoad:c", "write", "State_Loaded"}));
    EXPECT_EQ(Controller("a").LoadedValue, "1");
    EXPECT_EQ(Controller("b").LoadedValue, "");
    EXPECT_TRUE(capture->Contains(Engine::LogLevel::Info, "GameState.Reload() deleteOld: 'False'"));
    EXPECT_TRUE(capture->Contains(Engine::LogLevel::Info, "GameState.Load(full) Path: 'memory/save.xml'"));
    EXPECT_EQ(State->Keys(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(GameStateTest, FreshInstallLoadsNothingAndWritesEveryKeyInOrder) {
    Make({"b", "a"});
    // Replaces the memory storage that Make has just set.
    State->SetSaveStorage(nullptr); // the file in the data folder
    Engine::ScopedLogCapture capture;
    State->Reload(false);

    // There is no "write" entry because only the memory storage journals one; the file read back
    // below proves the write. With no save to read, the Load pass is missing but PostLoad still
    // runs.
    EXPECT_EQ(Log, (Journal{"Init:b", "Init:a", "PostInit:b", "PostInit:a", "PostLoad:b", "PostLoad:a", "State_Loaded"}));
    EXPECT_TRUE(capture->Contains(Engine::LogLevel::Info, "GameState.Load(empty) Path: '" + (Folder.Path() / "save.xml").string() + "'"));
    pugi::xml_document written;
    ASSERT_TRUE(written.load_file((Folder.Path() / "save.xml").c_str()));
    const auto root = written.child("root");
    EXPECT_STREQ(root.attribute("version").value(), "4");
    EXPECT_STREQ(root.first_attribute().name(), "version");
    EXPECT_STREQ(root.first_attribute().next_attribute().name(), "client");
    EXPECT_STREQ(root.first_child().name(), "b");
    EXPECT_STREQ(root.last_child().name(), "a");
    EXPECT_TRUE(root.first_child().first_child().empty());
    // The temporary file must not be left beside the finished save.
    EXPECT_FALSE(std::filesystem::exists(Folder.Path() / "save.xml.tmp"));
}

TEST_F(GameStateTest, UpdateAndFocusFollowRegistrationOrderThenFireTheFocusEvent) {
    Make({"z", "a", "m"}).Reload(false);
    // Drops the entries of Reload, so the comparison below covers only the two calls that follow.
    Log.clear();
    State->Update();
    State->OnAppFocus(false);
    EXPECT_EQ(Log, (Journal{"Update:z", "Update:a", "Update:m", "Focus:false:z", "Focus:false:a", "Focus:false:m", "State_AppFocus:false"}));
}

// Saves inside a group are put off: three Save calls under two groups end in one write, made when
// the outer group closes and the count returns to 0.
TEST_F(GameStateTest, NestedGroupsWriteOnceWhenTheLastClosesAndClosingTwiceIsHarmless) {
    Make({"a"});
    {
        auto outer = State->BeginUnsaveGroup();
        {
            auto inner = State->BeginUnsaveGroup();
            State->Save();
            State->Save();
            EXPECT_EQ(State->UnsaveCount(), 2);
        }
        State->Save();
        EXPECT_EQ(Storage->Writes, 0);
        outer.Dispose();
        EXPECT_EQ(Storage->Writes, 1);
        outer.Dispose();
        EXPECT_FALSE(outer.IsOpen());
    } // destroying a closed token writes nothing
    EXPECT_EQ(Storage->Writes, 1);
    EXPECT_EQ(State->UnsaveCount(), 0);

    State->Save(); // outside any group: at once
    EXPECT_EQ(Storage->Writes, 2);

    // A moved token closes once, from wherever it ended up.
    auto first = State->BeginUnsaveGroup();
    auto moved = std::move(first);
    // The move left this token empty, so disposing it closes nothing and the count of writes stays
    // at 2.
    first.Dispose();
    EXPECT_EQ(Storage->Writes, 2);
    // Assigning over an open token closes the group it held. No Save was called in this group, yet
    // writes go from 2 to 3: closing the last group writes by itself.
    moved = GameState::UnsaveGroup();
    EXPECT_EQ(Storage->Writes, 3);
}

TEST_F(GameStateTest, StoppingARoutineThatHoldsAGroupClosesIt) {
    Make({"a"});
    auto runner = CoroutineRunner::CreateCoroutineRunner();
    // The state is a parameter, not a capture: parameters are kept in the coroutine frame, while
    // captures live in the closure object and could be gone when the routine resumes.
    auto holder = [](GameState& state) -> Engine::Routine {
        auto group = state.BeginUnsaveGroup();
        while (true) co_await Engine::NextFrame{};
    };
    const auto handle = runner->StartCoroutine(holder(*State));
    Frames(3);
    State->Save();
    EXPECT_EQ(State->UnsaveCount(), 1);
    EXPECT_EQ(Storage->Writes, 0);

    // Stopping destroys the suspended frame and with it the local group, whose destructor makes
    // the write that Save had put off. No frame has to pass in between.
    runner->StopCoroutine(handle);
    EXPECT_EQ(State->UnsaveCount(), 0);
    EXPECT_EQ(Storage->Writes, 1);
}

TEST_F(GameStateTest, AFailingSetUpStepNamesItsKeyStopsThePassAndKeepsTheSave) {
    Storage->Text = R"(<root version="4"><a value="precious"/></root>)";
    FailOn["b"] = "Init";
    // Reload is kept out of this line so that its exception is raised inside the try below.
    Make({"a", "b", "c"});
    try {
        State->Reload(false);
        FAIL() << "no error";
    } catch (const StateControllerError& e) {
        EXPECT_EQ(e.Key(), "b");
        EXPECT_EQ(e.Step(), "Init");
        EXPECT_STREQ(e.what(), "GameState.Init() Error in 'b': boom");
    }
    // The failing step is journaled before it throws, so Init:b is present while Init:c and every
    // later pass are missing.
    EXPECT_EQ(Log, (Journal{"Init:a", "Init:b"}));
    // With no group left open, the zero writes below mean that Save itself declined, not that it
    // was put off.
    EXPECT_EQ(State->UnsaveCount(), 0);
    State->Save(); // the save was never read: it is not replaced by initial state
    EXPECT_EQ(Storage->Writes, 0);
    EXPECT_EQ(Storage->Text, R"(<root version="4"><a value="precious"/></root>)");
}

// The error in b ends the Load pass, so c is not loaded although the save has an element for it.
// PostLoad then runs for all three and the write and State_Loaded follow as usual.
TEST_F(GameStateTest, AFailingLoadIsLoggedAndPostLoadStillRuns) {
    Storage->Text = R"(<root version="4"><a/><b/><c/></root>)";
    FailOn["b"] = "Load";
    Make({"a", "b", "c"});
    Engine::ScopedLogCapture capture;
    State->Reload(false);
    EXPECT_EQ(Log, (Journal{"Init:a", "Init:b", "Init:c", "PostInit:a", "PostInit:b", "PostInit:c", "Load:a", "Load:b", "PostLoad:a", "PostLoad:b",
                            "PostLoad:c", "write", "State_Loaded"}));
    EXPECT_TRUE(capture->Contains(Engine::LogLevel::Error, "GameState.Load() Error: boom"));
}

// Unlike a failing Load, this error leaves Reload. The write after PostLoad:a comes from the group
// closing on the way out, and State_Loaded is absent.
TEST_F(GameStateTest, AFailingPostLoadPropagatesAfterTheGroupWroteAndFiresNothing) {
    FailOn["a"] = "PostLoad";
    Make({"a"});
    EXPECT_THROW(State->Reload(false), StateControllerError);
    EXPECT_EQ(Log, (Journal{"Init:a", "PostInit:a", "PostLoad:a", "write"}));
}

TEST_F(GameStateTest, AFailingSaveKeepsThatKeysLastElementAndWritesTheRest) {
    Storage->Text = R"(<root version="4"><a/><b value="kept"/></root>)";
    FailOn["b"] = "Save";
    Engine::ScopedLogCapture capture;
    Make({"a", "b"}).Reload(false);
    EXPECT_TRUE(capture->Contains(Engine::LogLevel::Error, "GameState.GenerateStateXmlDoc() Error in 'b': cannot save b"));
    EXPECT_TRUE(capture->Contains(Engine::LogLevel::Info, "GameState.SaveStateXmlDoc() Path: 'memory/save.xml'"));
    // The recording controllers do not copy a loaded value into SavedValue, so "kept" can only
    // come from the element that was read.
    EXPECT_EQ(Storage->Text, R"(<root version="4" client="0.1.0"><a/><b value="kept"/></root>)");

    // The kept element must last through repeated failures: a changes to x while b still fails and
    // stays as it was.
    Controller("a").SavedValue = "x";
    State->Save();
    EXPECT_EQ(Storage->Text, R"(<root version="4" client="0.1.0"><a value="x"/><b value="kept"/></root>)");

    // The built controller is changed directly, because the fixture's FailOn map is consulted only
    // while a controller is being made.
    Controller("b").FailOn.clear();
    Controller("b").SavedValue = "y";
    State->Save();
    EXPECT_EQ(Storage->Text, R"(<root version="4" client="0.1.0"><a value="x"/><b value="y"/></root>)");
}

TEST_F(GameStateTest, OneStateAndUniqueKeys) {
    Make({});
    EXPECT_EQ(GameState::Instance(), State.get());
    try {
        // The constructor throws, so this object never comes to life and the first state remains
        // in use below.
        GameState second;
        FAIL() << "a second state was built";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "GameState. Instance already created!");
    }
    State->Register("a", std::make_shared<RecordingController>("a", Log));
    EXPECT_THROW(State->Register("a", std::make_shared<RecordingController>("a", Log)), std::invalid_argument);
}

// The order is behaviour, not style: each pass follows it, so moving a row changes when that
// controller is initialised, loaded and updated relative to the others.
TEST_F(GameStateTest, TheTableHoldsTheKeysInTheirOrder) {
    std::vector<std::string> keys;
    for (const auto& row : GameState::DefaultRegistrations()) keys.emplace_back(row.Key);
    EXPECT_EQ(keys, (std::vector<std::string>{"defs",
                                              "time",
                                              "pause",
                                              "locks",
                                              "settings",
                                              "level",
                                              "lives",
                                              "rate_us",
                                              "tutorials",
                                              "rewards",
                                              "player_return",
                                              "daily_bonus",
                                              "chapter_chest_controller",
                                              "sounds",
                                              "network",
                                              "music",
                                              "analytics",
                                              "balance",
                                              "boosters",
                                              "progress",
                                              "upgrades",
                                              "ads_controller",
                                              "notifications",
                                              "offers",
                                              "purchases"}));
}

TEST_F(GameStateTest, ReloadWithDeleteOldRemovesTheSaveFiles) {
    Folder.Write("save.xml", R"(<root><a value="old"/></root>)");
    Folder.Write("save.xml.bac", "x");
    Make({"a"});
    State->SetSaveStorage(nullptr);
    State->Reload(true);
    // An empty value shows that "old" was gone before loading. The save.xml found below is
    // therefore the new one written by this Reload.
    EXPECT_EQ(Controller("a").LoadedValue, "");
    EXPECT_FALSE(std::filesystem::exists(Folder.Path() / "save.xml.bac"));
    EXPECT_TRUE(std::filesystem::exists(Folder.Path() / "save.xml"));
}

} // namespace
} // namespace QuarvelTest
