/*
 * Checks the small event records for state, time, settings, offers, windows and daily bonus. One
 * case sends four of them through the bus to a single listener and compares what it heard; the
 * others fix the full type names and the default field values. The fixture shuts the application
 * down after each case, which ends the bus and its subscriptions.
 */
#include "events/StateEvents.h"
#include "events/EventManager.h"
#include "events/OfferEvents.h"
#include "events/RewardEvents.h"
#include "events/SettingsEvents.h"
#include "events/TimeEvents.h"
#include "events/TypeName.h"
#include "events/WindowEvents.h"

#include "engine/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace {

using namespace Quarvel::Events;
using Ostrel::Events::EventManager;

// Records what a state listener hears, in order.
class StateListener {
public:
    std::vector<std::string> Heard;

    void OnLoaded(const State_Loaded&) { Heard.push_back("loaded"); }
    void OnFocus(const State_AppFocus& e) { Heard.push_back(e.Focus ? "focus" : "no focus"); }
    // Logs the raw count of the span, so the expected text depends on the unit in which the record
    // stores time.
    void OnTick(const ScaledTimeTick& e) { Heard.push_back("tick " + std::to_string(e.Span.count())); }
    void OnMusic(const Settings_MusicChange& e) { Heard.push_back(e.Enabled ? "music on" : "music off"); }
};

class StateEventsTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::Application::Shutdown(); }
};

TEST_F(StateEventsTest, RecordsTravelThroughTheBusWithTheirPayloads) {
    StateListener listener;
    EventManager::Subscribe(&listener, &StateListener::OnLoaded);
    EventManager::Subscribe(&listener, &StateListener::OnFocus);
    EventManager::Subscribe(&listener, &StateListener::OnTick);
    EventManager::Subscribe(&listener, &StateListener::OnMusic);

    // Fired in a different order from the subscriptions above, so the log must follow the firing
    // order.
    EventManager::Fire(Settings_MusicChange(true));
    EventManager::Fire<State_Loaded>();
    EventManager::Fire(State_AppFocus(false));
    EventManager::Fire(ScaledTimeTick(std::chrono::milliseconds(150)));

    // 150 ms appear as 1500000, so one millisecond is 10000 units and one unit is 100 ns.
    EXPECT_EQ(listener.Heard, (std::vector<std::string>{"music on", "loaded", "no focus", "tick 1500000"}));
}

TEST_F(StateEventsTest, EveryRecordLivesInItsNamespace) {
    struct Case {
        std::type_index Type;
        const char* Name;
    };
    for (const Case& c :
         {Case{typeid(State_Loaded), "Quarvel.Events.State_Loaded"}, Case{typeid(Game_Paused), "Quarvel.Events.Game_Paused"},
          Case{typeid(Window_Hide), "Quarvel.Events.Window_Hide"}, Case{typeid(Offer_LoseTimerChange), "Quarvel.Events.Offer_LoseTimerChange"},
          Case{typeid(Quarvel::Core::State::DailyBonus::Ready), "Quarvel.Core.State.DailyBonus.Ready"},
          Case{typeid(Quarvel::Core::State::DailyBonus::RewardReceived), "Quarvel.Core.State.DailyBonus.RewardReceived"}}) {
        // The full name joins nested namespaces with dots instead of the C++ double colon, so
        // moving a record to another namespace changes its name and fails here.
        EXPECT_EQ(Ostrel::Events::FullTypeName(c.Type), c.Name);
    }
}

TEST_F(StateEventsTest, RecordsWithoutFieldsAreFiredAsTheirDefault) {
    // Checked at compile time: adding a field to one of these records stops the build.
    static_assert(std::is_empty_v<State_Loaded> && std::is_empty_v<ResetProgress> && std::is_empty_v<StateChanged> &&
                  std::is_empty_v<Settings_LanguageChange> && std::is_empty_v<Window_ActionEnqueued>);
    EXPECT_EQ(ScaledTimeTick{}.Span.count(), 0);
    EXPECT_FALSE(Game_Paused{}.isPaused);
    EXPECT_EQ(Window_Show{}.Window, nullptr);
    // std::type_index has no default constructor, so the record has to supply a type itself; void
    // is the one used when no window type is given.
    EXPECT_EQ(Window_WindowEnqueued{}.Type, std::type_index(typeid(void)));
}

} // namespace
