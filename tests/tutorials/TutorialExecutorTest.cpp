/*
 * Drives tutorial executors frame by frame and compares what they leave behind: the Events
 * journal, the saved state, the log, and CurTutorId, the one slot that names the active tutorial.
 * The first group takes a single executor through start, completion, forced stop, errors and
 * destruction. The second extends the same fixture with a TutorialsHolder and five lists, and
 * checks which list a game event stops or starts. A step's wait ends when its Done flag is set and
 * a frame runs, so tests set the flag and then call Frames. Leaving Done false keeps a tutorial
 * running.
 */
#include "tutorials/TutorialsWorld.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "events/EventManager.h"
#include "events/LevelEvents.h"
#include "events/WindowEvents.h"
#include "tutorials/TutorialsHolder.h"
#include "ui/WindowController.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace QuarvelTest {
namespace {

using Ostrel::Events::EventManager;
using Quarvel::Tutorials::TutorialsHolder;
using Quarvel::Tutorials::TutorId;

// SetUp ends with Start(), so a test body begins with a game state in place. Capture is a member
// and exists before SetUp runs, so its entries can include lines from the set-up; a search should
// name the tutorial it is about.
class TutorialExecutorTest : public TutorialsWorld {
protected:
    void SetUp() override {
        TutorialsWorld::SetUp();
        Start();
    }
    static bool Running(Engine::RoutineHandle handle) { return TutorialsHolder::IsActivityRunning(handle); }
    // Selects by text alone, whatever the level of the entry, and keeps the order of the entries,
    // so a test can compare the whole sequence of lines about one tutorial. No match gives an
    // empty vector.
    std::vector<std::string> InfoLines(const std::string& fragment) const {
        std::vector<std::string> found;
        for (const auto& entry : Capture->Entries())
            if (entry.Message.find(fragment) != std::string::npos) found.push_back(entry.Message);
        return found;
    }
    Engine::ScopedLogCapture Capture;
};

TEST_F(TutorialExecutorTest, StepsRunInOrderWithTheirHandlersAndTheCompletionIsSaved) {
    auto t = MakeTutorial("Intro", TutorId::FirstLevel, 2);
    ASSERT_TRUE(t.Executor->TryStartTutorial());
    EXPECT_TRUE(t.Executor->IsExecuting());
    EXPECT_EQ(Events, (Journal{"Intro: tutorial start", "Intro.Step0: step start"})); // first move inside the call
    const auto activity = t.Executor->GetCurActivity();
    // Done is still false, so three frames must not move the tutorial: the step holds the routine
    // and its handle stays live.
    Frames(3);
    EXPECT_TRUE(Running(activity));
    // One frame is enough to notice the flag, run the step's complete handler and enter the next
    // step. Two flags and two frames therefore finish both steps and the tutorial.
    t.Steps[0]->Done = true;
    Frames(1);
    t.Steps[1]->Done = true;
    Frames(1);
    EXPECT_EQ(Events, (Journal{"Intro: tutorial start", "Intro.Step0: step start", "Intro.Step0: step complete", "Intro.Step1: step start",
                               "Intro.Step1: step complete", "Intro: tutorial complete"}));
    EXPECT_TRUE(t.Executor->IsCompleted());
    EXPECT_FALSE(Running(activity));
    EXPECT_FALSE(Tutorials().CurTutorId.has_value());
    // The save holds the id as the enumerator's name and the flag as a capitalised True, so this
    // text depends on both spellings.
    EXPECT_NE(SavedElement("tutorials").find(R"(id="FirstLevel" completed="True")"), std::string::npos);
    // The first step begins inside the start call, before "started" is logged.
    EXPECT_EQ(InfoLines("Intro"), (std::vector<std::string>{"Intro step #0 Intro.Step0", "TutorialExecutor `Intro` started",
                                                            "Intro step #1 Intro.Step1", "TutorialExecutor `Intro` completed"}));
    // Not repeatable: no second run.
    EXPECT_FALSE(t.Executor->TryStartTutorial());
}

TEST_F(TutorialExecutorTest, ATutorialWithoutStepsCompletesInsideItsStart) {
    auto t = MakeTutorial("Empty", TutorId::Likes, 0);
    // The start still counts as successful although the run is over when the call returns. No
    // frame runs in this test, and the log shows the inversion: with no step to wait for, the
    // completed line comes before the started line.
    ASSERT_TRUE(t.Executor->TryStartTutorial());
    EXPECT_TRUE(t.Executor->IsCompleted());
    EXPECT_FALSE(Running(t.Executor->GetCurActivity()));
    EXPECT_EQ(InfoLines("Empty"), (std::vector<std::string>{"TutorialExecutor `Empty` completed", "TutorialExecutor `Empty` started"}));
    EXPECT_FALSE(Tutorials().CurTutorId.has_value());
}

TEST_F(TutorialExecutorTest, TheConditionIsAskedFirstAndOneTutorialRunsAtATime) {
    auto first = MakeTutorial("First", TutorId::Emoji, 1);
    auto second = MakeTutorial("Second", TutorId::Likes, 1);
    second.Condition->Value = false;
    EXPECT_FALSE(second.Executor->TryStartTutorial());
    // A refused start must not mark the tutorial as done, or it could not be offered later when
    // its condition holds.
    EXPECT_EQ(Tutorials().GetOrAddTutorState(TutorId::Likes).Completed, false);
    ASSERT_TRUE(first.Executor->TryStartTutorial());
    second.Condition->Value = true;
    // The earlier refusal has already asked the condition, so the count is taken here and compared
    // as a difference.
    const int asked = second.Condition->Asked;
    EXPECT_FALSE(second.Executor->TryStartTutorial());
    // The condition now holds and is asked once more, yet the start fails because First occupies
    // the active slot. The order is therefore condition first, busy check second.
    EXPECT_EQ(second.Condition->Asked, asked + 1);
    EXPECT_FALSE(second.Executor->IsStarted());
}

TEST_F(TutorialExecutorTest, AForcedStopUndoesTheStepAndTheNextRunStartsAtStepZero) {
    auto t = MakeTutorial("Stopped", TutorId::Sale, 2);
    ASSERT_TRUE(t.Executor->TryStartTutorial());
    t.Steps[0]->Done = true;
    Frames(1);
    // Step 1 is current by now. Clearing the journal leaves just the entries that the stop itself
    // produces.
    Events.clear();
    const int writes = Storage->Writes;
    EXPECT_TRUE(t.Executor->TryForceStop());
    // The complete handlers double as the undo: a forced stop runs those of the current step and
    // of the tutorial, though nothing was completed. That is why the checks below want IsCompleted
    // false and no further write to the storage.
    EXPECT_EQ(Events, (Journal{"Stopped.Step1: step complete", "Stopped: tutorial complete"}));
    EXPECT_FALSE(t.Executor->IsStarted());
    EXPECT_FALSE(t.Executor->IsCompleted());
    EXPECT_FALSE(Tutorials().CurTutorId.has_value());
    EXPECT_FALSE(Tutorials().IsCompleted(TutorId::Sale));
    EXPECT_EQ(Storage->Writes, writes);
    EXPECT_FALSE(t.Executor->TryForceStop()); // not started any more
    EXPECT_FALSE(InfoLines("TutorialExecutor `Stopped` forced stop").empty());

    Events.clear();
    // The first run left this flag true. Without the reset, the new run would find step 0's wait
    // already satisfied.
    t.Steps[0]->Done = false;
    ASSERT_TRUE(t.Executor->TryStartTutorial());
    EXPECT_EQ(Events, (Journal{"Stopped: tutorial start", "Stopped.Step0: step start"}));
}

// An error anywhere inside the routine stops the tutorial: it never stays active.
TEST_F(TutorialExecutorTest, AnErrorInsideTheRoutineForceStopsTheTutorial) {
    // Each case plants one failure in a freshly built tutorial before it starts. StepUndone is
    // false just for the tutorial's own start handler, which fails before a step has begun, so
    // there is no step to undo.
    struct Case {
        const char* Name;
        std::function<void(Built&)> Break;
        bool StepUndone; // the failing step's complete handlers ran
    };
    const Case cases[] = {
        {"Execute throws (a missing node)", [](Built& t) { t.Steps[0]->FailInExecute = true; }, true},
        {"the wait throws", [](Built& t) { t.Steps[0]->FailWhileWaiting = true; }, true},
        {"a step's start handler throws", [](Built& t) { t.StepHandlers[0]->FailOn = "step start"; }, true},
        {"a step's complete handler throws",
         [](Built& t) {
             // The step has to finish normally for its complete handler to be reached, hence the
             // Done flag next to the planted failure.
             t.StepHandlers[0]->FailOn = "step complete";
             t.Steps[0]->Done = true;
         },
         true},
        {"the tutorial's start handler throws", [](Built& t) { t.Handler->FailOn = "tutorial start"; }, false},
    };
    // Keeps object names apart between cases: the first gets Broken0 and Next1, the second Broken1
    // and Next2. The journal and log entries carry these names.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Events.clear();
        // An error left over from the previous case would satisfy the Contains check below, so the
        // log is emptied together with the journal.
        Capture.Sink().Clear();
        auto t = MakeTutorial("Broken" + std::to_string(n++), TutorId::RecycleLevel, 2);
        c.Break(t);
        // The result is not checked, because some of the failures happen inside this call and
        // others later. The three frames give a failure in the wait time to occur before the state
        // is examined.
        t.Executor->TryStartTutorial();
        Frames(3);
        EXPECT_FALSE(Tutorials().CurTutorId.has_value());
        EXPECT_FALSE(t.Executor->IsStarted());
        EXPECT_FALSE(t.Executor->IsCompleted());
        EXPECT_FALSE(Running(t.Executor->GetCurActivity()));
        EXPECT_TRUE(Capture->Contains(Engine::LogLevel::Error, "failed at"));
        const auto ran = [&](const std::string& entry) { return std::find(Events.begin(), Events.end(), entry) != Events.end(); };
        // The tutorial's own complete handler is expected in every case, while the step's depends
        // on whether the step had begun. Step 1 must not start after a failure in step 0.
        EXPECT_EQ(ran(t.Object->Name() + ".Step0: step complete"), c.StepUndone);
        EXPECT_TRUE(ran(t.Object->Name() + ": tutorial complete"));
        EXPECT_FALSE(ran(t.Object->Name() + ".Step1: step start"));
        // The game goes on: another tutorial can start.
        auto next = MakeTutorial("Next" + std::to_string(n), TutorId::NoTrash, 1, true);
        EXPECT_TRUE(next.Executor->TryStartTutorial());
        // Releases the active slot, which the next case needs in order to start its own tutorial.
        next.Executor->TryForceStop();
        Engine::Object::Destroy(t.Object);
        Engine::Object::Destroy(next.Object);
        Frames(1);
    }
}

// A handler that stops its own tutorial (a trigger fired from inside it): the routine ends there.
TEST_F(TutorialExecutorTest, AStopFromInsideAHandlerEndsTheRunThere) {
    auto t = MakeTutorial("SelfStop", TutorId::NoTrash, 2, true);
    t.StepHandlers[0]->OnNote = [&] {
        t.StepHandlers[0]->OnNote = nullptr;
        t.Executor->TryForceStop();
    };
    // The hook fires during this call, on the note of step 0's start, so the tutorial is already
    // stopped when the call returns. The result is still true, since the start itself took place.
    ASSERT_TRUE(t.Executor->TryStartTutorial());
    Frames(2);
    EXPECT_FALSE(t.Executor->IsStarted());
    EXPECT_FALSE(Tutorials().CurTutorId.has_value());
    // The stop's two entries follow the step start directly, and step 1 does not appear. A routine
    // that went on after the handler returned would add entries here during the two frames.
    EXPECT_EQ(Events,
              (Journal{"SelfStop: tutorial start", "SelfStop.Step0: step start", "SelfStop.Step0: step complete", "SelfStop: tutorial complete"}));
    // The next run is a run of its own.
    t.Steps[0]->Done = true;
    // Reaching step 1 after one frame shows that the earlier stop does not carry over and cut this
    // run short.
    ASSERT_TRUE(t.Executor->TryStartTutorial());
    Frames(1);
    EXPECT_EQ(t.Executor->CurStep(), t.Steps[1]);
}

TEST_F(TutorialExecutorTest, ARepeatableTutorialCanBeStoppedOnItsSecondRun) {
    auto t = MakeTutorial("Again", TutorId::PresentSuperStaff, 1, true);
    ASSERT_TRUE(t.Executor->TryStartTutorial());
    t.Steps[0]->Done = true;
    Frames(1);
    ASSERT_TRUE(t.Executor->IsCompleted());
    // Left true from the first run, the flag would let the second run finish before the stop could
    // be tried.
    t.Steps[0]->Done = false;
    ASSERT_TRUE(t.Executor->TryStartTutorial());
    // Starting again clears the completed state of the first run. A stop that judged by the old
    // state would refuse, and the slot would stay taken.
    EXPECT_FALSE(t.Executor->IsCompleted());
    EXPECT_TRUE(t.Executor->TryForceStop());
    EXPECT_FALSE(Tutorials().CurTutorId.has_value());
}

TEST_F(TutorialExecutorTest, AnExecutorSwitchedOffOrDestroyedLeavesNoTutorialActive) {
    auto off = MakeTutorial("Off", TutorId::Emoji, 1);
    ASSERT_TRUE(off.Executor->TryStartTutorial());
    // Switching the object off must free the slot at once: no frame runs before the check. The
    // second half depends on it too, because Gone can start only while no other tutorial is
    // active.
    off.Object->SetActive(false);
    EXPECT_FALSE(Tutorials().CurTutorId.has_value());
    auto gone = MakeTutorial("Gone", TutorId::Likes, 1);
    ASSERT_TRUE(gone.Executor->TryStartTutorial());
    Engine::Object::Destroy(gone.Object);
    Frames(1);
    EXPECT_FALSE(Tutorials().CurTutorId.has_value());
}

// --- the holder ------------------------------------------------------------------------------

class TutorialsHolderTest : public TutorialExecutorTest {
public:
    // The values are indexes into Lists, so their order must match the two arrays in SetUp and the
    // loops that run to 5. The members are public because the trigger lambdas reach them through a
    // TutorialsHolderTest reference.
    enum ListId { Level, AfterLevel, Lobby, WindowShow, WindowHide };

    void SetUp() override {
        TutorialExecutorTest::SetUp();
        Scene = Engine::GameObject::Create("Tutorials");
        // The scene stays inactive until the lists are filled and is activated last, so whatever
        // the holder does on activation finds its executors in place.
        Scene->SetActive(false);
        Holder = Scene->AddComponent<TutorialsHolder>();
        const char* names[] = {"Level", "AfterLevel", "Lobby", "WindowShow", "WindowHide"};
        const TutorId ids[] = {TutorId::FirstLevel, TutorId::HotdogAfterLevel, TutorId::FirstUpgrade, TutorId::EmojiReward, TutorId::LikesReward};
        // The executors are repeatable, as the trigger test starts the same ones many times. Each
        // has its own tutorial id, and all hang below Scene, so destroying the scene takes them
        // along.
        for (int i = 0; i < 5; ++i) Lists.push_back(MakeTutorial(names[i], ids[i], 1, true, Scene.get()));
        Holder->levelTutorials.tutorials = {Lists[Level].Executor};
        Holder->afterLevelTutorials.tutorials = {Lists[AfterLevel].Executor};
        Holder->lobbyTutorials.tutorials = {Lists[Lobby].Executor};
        // The window lists are keyed by window type. The journal has a list for showing and the
        // shop one for hiding, so showing the shop matches nothing.
        Holder->windowShowTutorials[Quarvel::UI::WindowType::JournalWindow].tutorials = {Lists[WindowShow].Executor};
        Holder->windowHideTutorials[Quarvel::UI::WindowType::ShopWindow].tutorials = {Lists[WindowHide].Executor};
        Scene->SetActive(true);
        Journal = MakeWindow(Quarvel::UI::WindowType::JournalWindow);
        Shop = MakeWindow(Quarvel::UI::WindowType::ShopWindow);
    }
    std::shared_ptr<Quarvel::UI::WindowController> MakeWindow(Quarvel::UI::WindowType type) {
        auto object = Engine::GameObject::Create("Window");
        object->SetActive(false);
        auto window = object->AddComponent<Quarvel::UI::WindowController>();
        window->Type = type;
        return window;
    }
    // At most one tutorial runs at a time, so the first executing list is the only one. No running
    // list gives nullopt.
    std::optional<ListId> RunningList() const {
        for (int i = 0; i < 5; ++i)
            if (Lists[i].Executor->IsExecuting()) return static_cast<ListId>(i);
        return std::nullopt;
    }

    std::shared_ptr<Engine::GameObject> Scene;
    std::shared_ptr<TutorialsHolder> Holder;
    std::vector<Built> Lists;
    // Inside this fixture the name hides the Journal type with which the executor tests build
    // their expected entries. The window events take raw pointers, so these two members keep the
    // controllers alive for them.
    std::shared_ptr<Quarvel::UI::WindowController> Journal;
    std::shared_ptr<Quarvel::UI::WindowController> Shop;
};

TEST_F(TutorialsHolderTest, EachTriggerStopsItsListsAndStartsItsOwn) {
    struct Trigger {
        const char* Name;
        // Lists that the trigger ends if they are running. The trigger's own list is not among
        // them: it simply keeps running.
        std::set<ListId> Stops;
        std::optional<ListId> Starts;
        std::function<void(TutorialsHolderTest&)> Fire;
    };
    const Trigger triggers[] = {
        {"Level_DidStart", {Lobby, AfterLevel, WindowShow, WindowHide}, Level, [](auto&) { EventManager::Fire(Quarvel::Events::Level_DidStart{}); }},
        {"Window_Show", {}, WindowShow, [](auto& t) { EventManager::Fire(Quarvel::Events::Window_Show(t.Journal.get())); }},
        {"Window_Hide", {}, WindowHide, [](auto& t) { EventManager::Fire(Quarvel::Events::Window_Hide(t.Shop.get())); }},
        {"Level_End", {Level, AfterLevel}, std::nullopt, [](auto&) { EventManager::Fire(Quarvel::Events::Level_End{}); }},
        {"TryStartLobbyTutorial",
         {Level, AfterLevel, WindowShow, WindowHide},
         Lobby,
         [](auto& t) {
             Engine::RoutineHandle activity = 0;
             t.Holder->TryStartLobbyTutorial(activity);
         }},
        {"TryStartAfterLevelTutorial",
         {Level},
         AfterLevel,
         [](auto& t) {
             Engine::RoutineHandle activity = 0;
             t.Holder->TryStartAfterLevelTutorial(activity);
         }},
    };
    for (const auto& trigger : triggers) {
        // -1 stands for nothing running, 0 to 4 for each list, which makes 36 combinations with
        // the six triggers.
        for (int before = -1; before < 5; ++before) {
            SCOPED_TRACE(std::string(trigger.Name) + " while running list " + std::to_string(before));
            if (before >= 0) {
                ASSERT_TRUE(Lists[before].Executor->TryStartTutorial());
            }
            trigger.Fire(*this);
            // A running list that the trigger does not stop keeps the slot, so the trigger's own
            // list cannot start. Window_Show during Level leaves Level running; Level_DidStart
            // during Lobby stops Lobby and starts Level; Level_End during Level leaves nothing.
            const bool stopped = before >= 0 && trigger.Stops.count(static_cast<ListId>(before)) > 0;
            std::optional<ListId> expected;
            if (before >= 0 && !stopped) {
                expected = static_cast<ListId>(before);
            } else {
                expected = trigger.Starts;
            }
            EXPECT_EQ(RunningList(), expected);
            // Returns to an idle state for the next combination. The assertion ends the test if
            // that fails, since later results would depend on the leftover tutorial.
            Holder->ForceStopAll();
            ASSERT_FALSE(Tutorials().CurTutorId.has_value());
        }
    }
}

TEST_F(TutorialsHolderTest, TheLobbyGetsTheActivityAndAWindowWithoutAListStartsNothing) {
    EventManager::Fire(Quarvel::Events::Window_Show(Shop.get()));
    EXPECT_FALSE(RunningList().has_value());

    Engine::RoutineHandle activity = 0;
    ASSERT_TRUE(Holder->TryStartLobbyTutorial(activity));
    EXPECT_TRUE(Running(activity));
    EXPECT_FALSE(InfoLines("StartLobby tutorial Lobby").empty());
    Lists[Lobby].Steps[0]->Done = true;
    Frames(1);
    EXPECT_FALSE(Running(activity));

    // Nothing startable: false and no activity.
    Lists[Lobby].Condition->Value = false;
    // A value other than InvalidRoutine, so the check below proves that the failed call overwrites
    // the handle.
    activity = 99;
    EXPECT_FALSE(Holder->TryStartLobbyTutorial(activity));
    EXPECT_EQ(activity, Engine::InvalidRoutine);
}

TEST_F(TutorialsHolderTest, AListStartsItsFirstStartableExecutorOnly) {
    auto broken = MakeTutorial("NoCondition", TutorId::Likes, 1, false, Scene.get());
    broken.Executor->startCondition = nullptr; // an authoring fault: logged, the list goes on
    auto extra = MakeTutorial("Second", TutorId::Drone, 1, false, Scene.get());
    auto third = MakeTutorial("Third", TutorId::Sale, 1, false, Scene.get());
    Lists[Level].Condition->Value = false;
    // The list is tried in order: the first entry's condition is false, the second has none, the
    // third starts, and the fourth must not even be asked.
    Holder->levelTutorials.tutorials = {Lists[Level].Executor, broken.Executor, extra.Executor, third.Executor};
    EventManager::Fire(Quarvel::Events::Level_DidStart{});
    EXPECT_TRUE(extra.Executor->IsExecuting());
    EXPECT_FALSE(Lists[Level].Executor->IsStarted());
    EXPECT_EQ(third.Condition->Asked, 0);
    EXPECT_TRUE(Capture->Contains(Engine::LogLevel::Error, "TutorialExecutor `NoCondition` has no start condition"));
    // The index operator follows the authored order and is bounds-checked: with four entries, 2 is
    // extra and 4 is one past the last valid index.
    EXPECT_EQ(&Holder->levelTutorials[2], extra.Executor.get());
    EXPECT_THROW(Holder->levelTutorials[4], std::out_of_range);
}

// A scene reload tears the holder down with a window tutorial running.
TEST_F(TutorialsHolderTest, TearingTheHolderDownStopsEveryExecutor) {
    EventManager::Fire(Quarvel::Events::Window_Show(Journal.get()));
    ASSERT_EQ(RunningList(), WindowShow);
    Engine::Object::Destroy(Scene);
    Frames(1);
    EXPECT_FALSE(Tutorials().CurTutorId.has_value());
    // Current() must not keep pointing at the destroyed holder, as callers reach the holder
    // through it.
    EXPECT_EQ(TutorialsHolder::Current(), nullptr);
    // Its subscriptions went with it.
    EventManager::Fire(Quarvel::Events::Level_DidStart{});
    EXPECT_FALSE(Tutorials().CurTutorId.has_value());
}

} // namespace
} // namespace QuarvelTest
