#pragma once

#include "meta/LevelId.h"

#include <string>

namespace Quarvel::Core::State {
class AnalyticsController;
}

namespace Quarvel::Game::Tutorials {

// Follows a new player's first steps: each step is sent once per level as "user_flow" with a
// running number. The memory lives in the analytics controller's record.
class UserFlowStepsAnalytics {
public:
    using LevelId = Quarvel::State::Common::LevelId;

    static constexpr const char* FIRST_FLOW_ID = "intro_play_button";
    static constexpr LevelId LastGiftLevel{0, 0, 40};
    static constexpr LevelId HotDogUpgradeDeliveryLevel{0, 0, 8};

    // The analytics controller attaches itself when it is made, and leaves when it goes.
    explicit UserFlowStepsAnalytics(Core::State::AnalyticsController* controller);
    static void Detach(const Core::State::AnalyticsController* controller);

    // Records one step; an empty id sends nothing.
    static void SetStep(const std::string& id);

    static void IntroPlayButtonShown();
    static void IntroPlayButtonClick();
    static void OnGoalIsDone();
    static void OnWinScreenShown();
    static void OnCloseWinWindow();
    static void OnOpenGiftWindow();
    static void OnGiftClick();
    static void OnTakeGift();
    static void CloseGiftWindow();
    static void OnOpenStartLevelWindow();
    static void OnStartLevelClick_StartLevelWindow();
    static void OnStartLevelClick_LobbyButton();
    static void OnOpenDeliveryWindow();
    static void OnGetDeliveryClick();
    static void OnOkDeliveryClick();
    static void OnDailyGiftScreenShown();
    static void OnGetDailyGift();
    static void OnRateUsWindowShown();
    static void OnRateUsWindowHide();

    // The build's cheat switch as the recorder reads it (tests turn it on).
    static void SetCheatsForTests(bool enabled);

private:
    static LevelId CurrentLevel();
    static void StepUpToLevel(const char* id, const LevelId& last);
    static void StepAtLevel(const char* id, const LevelId& level);
};

} // namespace Quarvel::Game::Tutorials
