/*
 * Prepares the window shown before a level and tells a start from a plain close. Start fills the
 * goals, boosters, title and hard-level marks from the active level. Play sets keepBoostersOnHide
 * and hides the window; the hide event then reads that flag to keep or drop the chosen boosters.
 */
#include "ui/windows/levelflow/StartLevelWindow.h"

#include "core/components/LocaleUtils.h"
#include "engine/GameObject.h"
#include "engine/localization/LocalizationParamsManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/EventManager.h"
#include "events/WindowEvents.h"
#include "game/level/LevelController.h"
#include "meta/BoostersController.h"
#include "meta/ProgressController.h"
#include "services/analytics/UserFlowStepsAnalytics.h"
#include "ui/WindowController.h"
#include "ui/widgets/BoosterButton.h"
#include "ui/widgets/StartLevelGoal.h"

namespace Quarvel::UI {

namespace {
using Game::Tutorials::UserFlowStepsAnalytics;
using Ostrel::Events::EventManager;

// Scene objects may be left unset; those are skipped.
void Show(const std::shared_ptr<Engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

void StartLevelWindow::OnEnable() { EventManager::Subscribe(this, &StartLevelWindow::OnWindowHide); }
void StartLevelWindow::OnDisable() { EventManager::Unsubscribe(this, &StartLevelWindow::OnWindowHide); }

void StartLevelWindow::Start() {
    if (startLevelButton) {
        std::weak_ptr<StartLevelWindow> weak = SharedFromThis<StartLevelWindow>();
        startLevelButton->OnClick.AddListener([weak] {
            if (auto self = weak.lock()) self->Play();
        });
    }
    auto* level = Game::LevelController::Instance();
    // Stays null without a level controller; the window still opens, with all goals at 0 and the
    // hard marks off.
    const auto* info = level ? &level->GetActiveLevelInfo() : nullptr;
    for (const auto& [type, row] : levelGoalsDict) {
        if (!row) continue;
        // The loop runs over the window's rows, not the level's goals, so a row whose value is 0
        // still gets Init(false, 0).
        const auto value = info ? info->Goals.GetGoalValueByType(type) : 0;
        row->Init(value > 0, value);
    }
    for (const auto& button : boosterButtons) {
        if (button) button->SetupButton(canvasGroup);
    }
    // Stays an empty string when there is no progress controller.
    std::string index;
    if (const auto* progress = Core::State::ProgressController::Instance()) index = progress->GetCurrentLevelString();
    auto params = GetComponent<Engine::LocalizationParamsManager>();
    if (!params) params = GetGameObject()->AddComponent<Engine::LocalizationParamsManager>();
    params->SetParameterValue("Index", index, false);
    // The term tables write parameters in capitals.
    params->SetParameterValue("INDEX", index, false);
    Utils::LocaleUtils::SetLocale(title, "Windows/Play/Title", GetGameObject());
    const bool isHard = info && info->IsHard;
    Show(hardLevelObject, isHard);
    Show(hardBoosterText, isHard);
    UserFlowStepsAnalytics::OnOpenStartLevelWindow();
}

void StartLevelWindow::Play() {
    // Must come before Hide: the hide event would otherwise find the flag unset and switch the
    // boosters off.
    keepBoostersOnHide = true;
    // Tells the level controller that the start was confirmed, before the window begins to hide.
    if (auto* level = Game::LevelController::Instance()) level->SetStartLevelWindowConfirm(true);
    if (auto window = controller()) window->Hide();
    UserFlowStepsAnalytics::OnStartLevelClick_StartLevelWindow();
}

void StartLevelWindow::OnWindowHide(const Events::Window_Hide& e) {
    const auto window = controller();
    // Hide events of other windows are ignored, so they neither drop the boosters nor clear the
    // flag.
    if (!window || e.Window != window.get()) return;
    // Boosters chosen here do not carry over when the level was not started from here.
    if (!keepBoostersOnHide) {
        if (auto* boosters = Core::State::BoostersController::Instance()) boosters->DeactivateAllBoosters();
    }
    // Cleared after each hide, so an earlier press of play does not keep the boosters at a later
    // close.
    keepBoostersOnHide = false;
}

} // namespace Quarvel::UI
