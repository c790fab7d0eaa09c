/*
 * Runs tutorial steps as routines and checks when each one ends: on its event, on a clock, on a
 * tap or by failing. The fixture starts a step's Execute on a plain host component, then fires
 * events through EventManager or steps frames and asks whether the routine is still running. Steps
 * that need a surrounding tutorial, to be force-stopped or to fail, are put into an executor made
 * by MakeTutorial instead. Listener counts taken before and after show that a stopped step cleans
 * up behind itself.
 */
#include "tutorials/TutorialsWorld.h"

#include "events/EventManager.h"
#include "events/LevelEvents.h"
#include "events/MetaEvents.h"
#include "events/WindowEvents.h"
#include "tutorials/ITutorialOverlay.h"
#include "tutorials/TutorSteps.h"
#include "tutorials/TutorialsHolder.h"
#include "ui/WindowController.h"

#include <gtest/gtest.h>

#include <functional>

namespace QuarvelTest {
namespace {

using Ostrel::Events::EventManager;
using Quarvel::Core::State::BoosterName;
using Quarvel::UI::WindowType;
namespace T = Quarvel::Tutorials;
namespace E = Quarvel::Events;

// Actions also contains entries already marked, so these are taken off: five entries with two
// marked give 3. An event type without a list has no handlers.
template <typename Ev>
std::size_t LiveHandlers() {
    auto* list = EventManager::Instance().Find<Ev>();
    return list ? list->Actions().size() - list->MarkedCount() : 0;
}

// The overlay's click notification, tapped by the test.
class FakeOverlay final : public T::ITutorialOverlay {
public:
    // The returned function removes just this listener by its id. It refers to the overlay, which
    // must therefore live at least as long as the step that calls it.
    std::function<void()> AddClickListener(std::function<void()> onClick) override {
        const int id = ++_next;
        _listeners[id] = std::move(onClick);
        return [this, id] { _listeners.erase(id); };
    }
    void BeforeStepStart(const T::OverlayHandlerCall& call) override { Calls.push_back("before " + call.Handler + " " + call.Step); }
    void AfterStepComplete(const T::OverlayHandlerCall& call) override { Calls.push_back("after " + call.Handler + " " + call.Step); }
    void Tap() {
        // A tap can make a listener remove itself, which would break a loop over the live map, so
        // a copy is walked.
        auto copy = _listeners;
        for (auto& [id, listener] : copy) listener();
    }
    std::size_t Listeners() const { return _listeners.size(); }
    std::vector<std::string> Calls;

private:
    int _next = 0;
    std::map<int, std::function<void()>> _listeners;
};

// The members are public because the step factories call Make through a TutorStepsTest reference,
// and a test class derived from it could not reach protected members that way.
class TutorStepsTest : public TutorialsWorld {
public:
    void SetUp() override {
        TutorialsWorld::SetUp();
        Start();
        Host = Engine::GameObject::Create("Steps");
        Runner = Host->AddComponent<FakeCondition>(); // any component hosts the routines
    }
    // The set function fills in the step's fields after it is created and before anything runs it;
    // without one the step keeps its defaults.
    template <typename S>
    std::shared_ptr<S> Make(std::function<void(S&)> set = {}) {
        auto step = Engine::GameObject::Create("Step", Host.get())->AddComponent<S>();
        if (set) set(*step);
        return step;
    }
    // Execute runs up to its first wait at once, as the listener counts below show, so an event
    // may be fired right after this.
    Engine::RoutineHandle Run(T::ATutorialStep& step) { return Runner->StartRoutine(step.Execute()); }
    static bool Running(Engine::RoutineHandle h) { return T::TutorialsHolder::IsActivityRunning(h); }
    // The window is left inactive and serves as the argument of window events, which are handed a
    // plain pointer; the caller has to keep the returned pointer.
    std::shared_ptr<Quarvel::UI::WindowController> Window(WindowType type) {
        auto object = Engine::GameObject::Create("Window");
        object->SetActive(false);
        auto window = object->AddComponent<Quarvel::UI::WindowController>();
        window->Type = type;
        return window;
    }

    std::shared_ptr<Engine::GameObject> Host;
    std::shared_ptr<FakeCondition> Runner;
};

// Each waiting step ends one frame after its event passes the filter; others leave it waiting.
TEST_F(TutorStepsTest, EventStepsEndOnTheirEventAndFilter) {
    auto journal = Window(WindowType::JournalWindow);
    auto shop = Window(WindowType::ShopWindow);
    // The step is built by a function so that it comes into being in its own row's turn. Other is
    // either the same event with a different value, for rows with a filter, or a different event,
    // for rows without one.
    struct Case {
        const char* Name;
        std::function<std::shared_ptr<T::ATutorialStep>(TutorStepsTest&)> Make;
        std::function<void()> Other; // not the awaited one
        std::function<void()> Awaited;
    };
    const Case cases[] = {
        {"booster activated, any", [](auto& t) { return t.template Make<T::TutorStepWaitBoosterActivated>(); },
         [] { EventManager::Fire(E::Booster_Spent(BoosterName::Sale)); }, [] { EventManager::Fire(E::Booster_Activated(BoosterName::Sale)); }},
        {"booster pre-spend, Drone",
         [](auto& t) { return t.template Make<T::TutorStepWaitBoosterPreSpend>([](auto& s) { s.booster = BoosterName::Drone; }); },
         [] { EventManager::Fire(E::Booster_PreSpend(BoosterName::Sale)); }, [] { EventManager::Fire(E::Booster_PreSpend(BoosterName::Drone)); }},
        {"booster spent, Sale", [](auto& t) { return t.template Make<T::TutorStepWaitBoosterSpent>([](auto& s) { s.booster = BoosterName::Sale; }); },
         [] { EventManager::Fire(E::Booster_Spent(BoosterName::Drone)); }, [] { EventManager::Fire(E::Booster_Spent(BoosterName::Sale)); }},
        {"upgrade delivered, any", [](auto& t) { return t.template Make<T::TutorStepWaitUpgradeDelivered>(); },
         [] { EventManager::Fire(E::Upgrades_UpgradeTierChange("Recycling")); },
         [] { EventManager::Fire(E::Upgrades_UpgradeDelivered("SodaStation")); }},
        {"delivery launched, HotdogStation",
         [](auto& t) { return t.template Make<T::TutorStepWaitUpgradeDeliveryLaunched>([](auto& s) { s.upgrageName = "HotdogStation"; }); },
         [] { EventManager::Fire(E::Upgrades_DeliveryLaunched("Recycling", {})); },
         [] { EventManager::Fire(E::Upgrades_DeliveryLaunched("HotdogStation", {})); }},
        {"tier change, CallCenter",
         [](auto& t) { return t.template Make<T::TutorStepWaitUpgradeTierChange>([](auto& s) { s.upgrageName = "CallCenter"; }); },
         [] { EventManager::Fire(E::Upgrades_UpgradeTierChange("Recycling")); },
         [] { EventManager::Fire(E::Upgrades_UpgradeTierChange("CallCenter")); }},
        {"window appear, journal",
         [](auto& t) { return t.template Make<T::TutorStepWaitWindowAppear>([](auto& s) { s.windowType = WindowType::JournalWindow; }); },
         [&] { EventManager::Fire(E::Window_Appear(shop.get())); }, [&] { EventManager::Fire(E::Window_Appear(journal.get())); }},
        {"window hide, any", [](auto& t) { return t.template Make<T::TutorStepWaitWindowHide>(); },
         [&] { EventManager::Fire(E::Window_Show(shop.get())); }, [&] { EventManager::Fire(E::Window_Hide(shop.get())); }},
        {"window shown, any", [](auto& t) { return t.template Make<T::TutorStepWaitWindowShown>(); },
         [&] { EventManager::Fire(E::Window_Hide(shop.get())); }, [&] { EventManager::Fire(E::Window_Show(shop.get())); }},
        {"courier task", [](auto& t) { return t.template Make<T::TutorStepWaitCourierTask>(); }, [] { EventManager::Fire(E::EndCall{}); },
         [] { EventManager::Fire(E::CourierTasksChange{}); }},
        {"start call", [](auto& t) { return t.template Make<T::TutorStepWaitStartCall>(); }, [] { EventManager::Fire(E::EndCall{}); },
         [] { EventManager::Fire(E::StartCall{}); }},
        {"end call", [](auto& t) { return t.template Make<T::TutorStepWaitEndCall>(); }, [] { EventManager::Fire(E::StartCall{}); },
         [] { EventManager::Fire(E::EndCall{}); }},
        {"level will start", [](auto& t) { return t.template Make<T::TutorStepWaitLevelWillStart>(); },
         [] { EventManager::Fire(E::Level_DidStart{}); }, [] { EventManager::Fire(E::Level_WillStart{}); }},
        {"order click", [](auto& t) { return t.template Make<T::TutorStepWaitOrderClick>(); }, [] { EventManager::Fire(E::EndCall{}); },
         [] { EventManager::Fire(E::OrderClick{}); }},
        {"order delivered", [](auto& t) { return t.template Make<T::TutorStepWaitOrderDelivered>(); }, [] { EventManager::Fire(E::OrderDishes{}); },
         [] { EventManager::Fire(E::OrderAllFoodsDelivered{}); }},
        {"order dishes", [](auto& t) { return t.template Make<T::TutorStepWaitOrderDishes>(); },
         [] { EventManager::Fire(E::OrderDishesCollected{}); }, [] { EventManager::Fire(E::OrderDishes{}); }},
        {"dishes collected", [](auto& t) { return t.template Make<T::TutorStepWaitOrderDishesCollected>(); },
         [] { EventManager::Fire(E::OrderDishes{}); }, [] { EventManager::Fire(E::OrderDishesCollected{}); }},
        {"order ended", [](auto& t) { return t.template Make<T::TutorStepWaitOrderEnded>(); }, [] { EventManager::Fire(E::OrderReview{}); },
         [] { EventManager::Fire(E::OrderEnded{}); }},
        {"order review", [](auto& t) { return t.template Make<T::TutorStepWaitOrderReview>(); }, [] { EventManager::Fire(E::OrderEnded{}); },
         [] { EventManager::Fire(E::OrderReview{}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto step = c.Make(*this);
        const auto handle = Run(*step);
        ASSERT_TRUE(Running(handle));
        c.Other();
        // Two frames are one more than an accepted event needs, so a step still running has really
        // ignored the other event.
        Frames(2);
        EXPECT_TRUE(Running(handle));
        c.Awaited();
        EXPECT_TRUE(Running(handle)); // one frame later
        Frames(1);
        EXPECT_FALSE(Running(handle));
    }
}

TEST_F(TutorStepsTest, AnEventBeforeTheWaitDoesNotCountAndAStoppedStepLeavesNoListener) {
    // Listeners may exist already, so the test compares with the count at the start instead of
    // with zero.
    const auto before = LiveHandlers<E::OrderClick>();
    auto step = Make<T::TutorStepWaitOrderClick>();
    // The step is not running yet, so this event is lost; the step must not end on it later.
    EventManager::Fire(E::OrderClick{});
    const auto handle = Run(*step);
    EXPECT_EQ(LiveHandlers<E::OrderClick>(), before + 1);
    Frames(2);
    EXPECT_TRUE(Running(handle));
    Runner->StopRoutine(handle);
    EXPECT_EQ(LiveHandlers<E::OrderClick>(), before);

    // The same through a tutorial that is force-stopped.
    auto t = MakeTutorial("Waiting", TutorId::Emoji, 0);
    // The tutorial is made with no steps of its own, and the real waiting step is put in their
    // place.
    auto waiting = Engine::GameObject::Create("Wait", t.Object.get())->AddComponent<T::TutorStepWaitOrderEnded>();
    t.Executor->steps = {waiting};
    const auto ended = LiveHandlers<E::OrderEnded>();
    ASSERT_TRUE(t.Executor->TryStartTutorial());
    EXPECT_EQ(LiveHandlers<E::OrderEnded>(), ended + 1);
    t.Executor->TryForceStop();
    EXPECT_EQ(LiveHandlers<E::OrderEnded>(), ended);
}

TEST_F(TutorStepsTest, TheShownStepWantsTheWindowOnTopOfTheStack) {
    // No window manager, so the journal is not the top window: its Window_Show does not count.
    auto journal = Window(WindowType::JournalWindow);
    // With a window type set, the step also wants that window on top; the row without a type above
    // ends on a bare Window_Show.
    auto step = Make<T::TutorStepWaitWindowShown>([](auto& s) { s.windowType = WindowType::JournalWindow; });
    const auto handle = Run(*step);
    EventManager::Fire(E::Window_Show(journal.get()));
    Frames(2);
    EXPECT_TRUE(Running(handle));
}

TEST_F(TutorStepsTest, AnUnlimitedBoosterEndsTheActivatedStepAtOnce) {
    auto& boosters = *Quarvel::Core::State::BoostersController::Instance();
    boosters.AddUnlimitedTime(BoosterName::SuperStaff, 30);
    auto unlimited = Make<T::TutorStepWaitBoosterActivated>([](auto& s) { s.booster = BoosterName::SuperStaff; });
    // No event is fired here: the unlimited booster alone ends the step, before a single frame has
    // passed.
    EXPECT_FALSE(Running(Run(*unlimited)));
    // DoubleIncome was given no unlimited time, so its step has to wait for the event.
    auto counted = Make<T::TutorStepWaitBoosterActivated>([](auto& s) { s.booster = BoosterName::DoubleIncome; });
    EXPECT_TRUE(Running(Run(*counted)));
}

TEST_F(TutorStepsTest, TimeStepsWaitTheirClock) {
    auto real = Make<T::TutorStepWaitRealTime>([](auto& s) { s.sec = 0.5f; });
    auto scaled = Make<T::TutorStepWaitScaledTime>([](auto& s) { s.sec = 0.5f; });
    // The pause is held in the name of this test object, and the same one is used to lift it.
    Quarvel::Core::PauseController::Instance()->PauseBy(this);
    const auto realHandle = Run(*real);
    const auto scaledHandle = Run(*scaled);
    // One second covers both half-second waits, but the paused game lets only the real-time step
    // count it.
    App().RunSeconds(1.0f);
    EXPECT_FALSE(Running(realHandle));
    EXPECT_TRUE(Running(scaledHandle)); // the game is paused
    Quarvel::Core::PauseController::Instance()->UnpauseBy(this);
    // Time spent in the pause was not counted, so the scaled step gets its half second only now.
    App().RunSeconds(1.0f);
    EXPECT_FALSE(Running(scaledHandle));
}

TEST_F(TutorStepsTest, TheClickStepIgnoresTapsWhileNotClickableAlsoWhenPaused) {
    auto overlay = std::make_shared<FakeOverlay>();
    T::TutorialOverlay::Set(overlay);
    // The tap after 1 second falls within the 2 seconds and is ignored; after 1.5 more, 2.5 have
    // passed and the next tap counts. The pause shows that this time runs on regardless.
    auto step = Make<T::TutorStepClickScreen>([](auto& s) { s.nonClickableSec = 2; });
    Quarvel::Core::PauseController::Instance()->PauseBy(this);
    const auto handle = Run(*step);
    App().RunSeconds(1.0f);
    overlay->Tap();
    Frames(2);
    EXPECT_TRUE(Running(handle));
    App().RunSeconds(1.5f);
    EXPECT_EQ(overlay->Listeners(), 1U);
    overlay->Tap();
    Frames(1);
    EXPECT_FALSE(Running(handle));
    // The step has handed back its subscription, so later taps reach nobody.
    EXPECT_EQ(overlay->Listeners(), 0U);
}

TEST_F(TutorStepsTest, WithoutAnOverlayTheClickStepFailsInsteadOfWaitingForever) {
    auto t = MakeTutorial("Click", TutorId::FirstLevel, 0);
    auto click = Engine::GameObject::Create("Tap", t.Object.get())->AddComponent<T::TutorStepClickScreen>();
    t.Executor->steps = {click};
    Engine::ScopedLogCapture log;
    t.Executor->TryStartTutorial();
    Frames(1);
    // No overlay is set here. An empty current tutorial means that the failed step ended the
    // tutorial rather than leaving it hanging.
    EXPECT_FALSE(Tutorials().CurTutorId.has_value());
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "TutorStepClickScreen - no tutorial screen"));
}

TEST_F(TutorStepsTest, TheChestStepWantsTheChestWindowOnTop) {
    auto t = MakeTutorial("Chest", TutorId::PresentSuperStaff, 0);
    auto chest = Engine::GameObject::Create("Get", t.Object.get())->AddComponent<T::TutorStepWaitShowGetBtnChest>();
    t.Executor->steps = {chest};
    Engine::ScopedLogCapture log;
    t.Executor->TryStartTutorial();
    // The failure comes within the start itself, since no frame is stepped before the check.
    EXPECT_FALSE(Tutorials().CurTutorId.has_value());
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "TutorStepWaitShowGetBtnChest - CurrentWindow is null"));
}

} // namespace
} // namespace QuarvelTest
