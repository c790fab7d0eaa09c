/*
 * Maps moments of play to step ids and reports them through the one attached analytics controller.
 * The named methods pass a fixed id either straight to SetStep() or through StepUpToLevel() or
 * StepAtLevel(), which let it pass only at certain levels. SetStep() then decides whether the flow
 * is still on and the step is new, gets its number from the controller and sends it. The methods
 * are static and share the state at the top of the file, so without an attached controller a step
 * is dropped.
 */
#include "services/analytics/UserFlowStepsAnalytics.h"

#include "core/Configs.h"
#include "meta/ProgressController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/AnalyticsUtils.h"

namespace Quarvel::Game::Tutorials {

using ::Quarvel::Utils::AnalyticsUtils;

namespace {
Core::State::AnalyticsController* analyticsController = nullptr;
Services::AnalyticsParams parameters;
bool cheatsForTests = false;
} // namespace

// The object itself holds nothing: making one sets the shared pointer, and a later one replaces
// the earlier controller.
UserFlowStepsAnalytics::UserFlowStepsAnalytics(Core::State::AnalyticsController* controller) { analyticsController = controller; }

void UserFlowStepsAnalytics::Detach(const Core::State::AnalyticsController* controller) {
    // The comparison keeps a controller that leaves late from detaching another one that has
    // attached since.
    if (analyticsController == controller) analyticsController = nullptr;
}

void UserFlowStepsAnalytics::SetCheatsForTests(bool enabled) { cheatsForTests = enabled; }

UserFlowStepsAnalytics::LevelId UserFlowStepsAnalytics::CurrentLevel() {
    const auto* progress = Core::State::ProgressController::Instance();
    // Without a progress controller the level checks still work, with LevelId::Default as the
    // current level.
    return progress ? progress->LevelId() : LevelId::Default;
}

void UserFlowStepsAnalytics::SetStep(const std::string& id) {
    auto* analytics = analyticsController;
    if (!analytics || id.empty()) return;
    // With cheats on, the first step that arrives switches the flow off in the controller, rather
    // than just skipping that step.
    if (Core::Configs::EnableCheats || cheatsForTests) {
        analytics->DisableUserFlowAnalytics();
        return;
    }
    if (analytics->IsDisabledUserFlowAnalytics()) return;
    // The first step seen again after others were counted: an installation that is no longer
    // new, so the funnel stops for good.
    if (id == FIRST_FLOW_ID && analytics->LastStepNumber() > 0) {
        analytics->DisableUserFlowAnalytics();
        return;
    }
    parameters.Clear();
    const LevelId level = CurrentLevel();
    // Asked before SetLastTutorStepId() records this step, so that the step is not compared with
    // itself.
    if (analytics->IsDuplicateUserFlowEvent(id, level)) return;
    const std::int32_t number = analytics->SetLastTutorStepId(id, level);
    auto* progress = Core::State::ProgressController::Instance();
    parameters.Set(AnalyticsUtils::Parameter::StepNumber, std::int64_t{number});
    parameters.Set(AnalyticsUtils::Parameter::StepId, id);
    // The attempt is sent as 0 when there is no progress controller.
    parameters.Set(AnalyticsUtils::Parameter::LevelAttempt, std::int64_t{progress ? progress->GetCurrentAttempt() : 0});
    analytics->SendUserFlow(parameters);
}

void UserFlowStepsAnalytics::StepUpToLevel(const char* id, const LevelId& last) {
    // The limit itself passes: a player at LastGiftLevel {0, 0, 40} still records the gift steps,
    // and one beyond it does not.
    if (!(CurrentLevel() > last)) SetStep(id);
}

void UserFlowStepsAnalytics::StepAtLevel(const char* id, const LevelId& level) {
    // Only this exact level counts; the same window at an earlier or later level records nothing.
    if (CurrentLevel() == level) SetStep(id);
}

void UserFlowStepsAnalytics::IntroPlayButtonShown() { StepUpToLevel(FIRST_FLOW_ID, LevelId::Default); }
void UserFlowStepsAnalytics::IntroPlayButtonClick() { StepUpToLevel("player_tap_play", LevelId::Default); }
// No level limit here: the step can count again at another level, and SetStep() holds back repeats
// within one.
void UserFlowStepsAnalytics::OnGoalIsDone() { SetStep("goal_is_done"); }
void UserFlowStepsAnalytics::OnWinScreenShown() { SetStep("win_screen"); }
void UserFlowStepsAnalytics::OnCloseWinWindow() { SetStep("player_tap_continue"); }
void UserFlowStepsAnalytics::OnOpenGiftWindow() { StepUpToLevel("opened_gift_screen", LastGiftLevel); }
void UserFlowStepsAnalytics::OnGiftClick() { StepUpToLevel("player_tap_on_the_gift", LastGiftLevel); }
// Ids are sent exactly as written, so the capital letter is part of this one.
void UserFlowStepsAnalytics::OnTakeGift() { StepUpToLevel("Player_tap_take_the_items", LastGiftLevel); }
void UserFlowStepsAnalytics::CloseGiftWindow() { StepUpToLevel("close_gift_screen", LastGiftLevel); }
void UserFlowStepsAnalytics::OnOpenStartLevelWindow() { SetStep("system_show_preboosters_screen"); }
void UserFlowStepsAnalytics::OnStartLevelClick_StartLevelWindow() { SetStep("player_tap_play_on_start_level_window"); }
void UserFlowStepsAnalytics::OnStartLevelClick_LobbyButton() { SetStep("player_tap_play_lobby_button"); }
void UserFlowStepsAnalytics::OnOpenDeliveryWindow() { StepAtLevel("system_show_hot_dog_delivery_screen", HotDogUpgradeDeliveryLevel); }
void UserFlowStepsAnalytics::OnGetDeliveryClick() { StepAtLevel("player_tap_get_button", HotDogUpgradeDeliveryLevel); }
void UserFlowStepsAnalytics::OnOkDeliveryClick() { StepAtLevel("player_tap_OK_button", HotDogUpgradeDeliveryLevel); }
void UserFlowStepsAnalytics::OnDailyGiftScreenShown() { SetStep("daily_gift_screen"); }
void UserFlowStepsAnalytics::OnGetDailyGift() { SetStep("tap_get_button"); }
void UserFlowStepsAnalytics::OnRateUsWindowShown() { SetStep("system_show_rateme_screen"); }
void UserFlowStepsAnalytics::OnRateUsWindowHide() { SetStep("player_tap_OK"); }

} // namespace Quarvel::Game::Tutorials
