#include "events/SettingsEvents.h"
#include "events/StateEvents.h"
#include "events/TimeEvents.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

using namespace Quarvel::Events;

template <typename... T>
constexpr bool AllValueRecords = ((std::is_trivially_copyable_v<T> && std::is_default_constructible_v<T>) && ...);

static_assert(AllValueRecords<State_Loaded, State_AppFocus, ResetProgress, StateChanged, ScaledTimeTick,
                              UnscaledTimeTick, Game_Paused, Settings_MusicChange, Settings_SoundChange,
                              Settings_LanguageChange>);

TEST(StateEventsTest, TickSpansCountHundredNanosecondTicks) {
    const ScaledTimeTick tick(std::chrono::milliseconds(150));
    EXPECT_EQ(tick.Span.count(), 1'500'000);
    EXPECT_EQ(UnscaledTimeTick{}.Span.count(), 0);
}

TEST(StateEventsTest, FlagsDefaultToFalseAndTakeTheirArgument) {
    EXPECT_FALSE(State_AppFocus{}.Focus);
    EXPECT_TRUE(State_AppFocus(true).Focus);
    EXPECT_TRUE(Game_Paused(true).isPaused);
    EXPECT_FALSE(Settings_MusicChange(false).Enabled);
    EXPECT_TRUE(Settings_SoundChange(true).Enabled);
}

} // namespace
