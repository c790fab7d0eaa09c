/*
 * Runs a talker around a tutorial step. One handler sets it up, shows it and reports the step to
 * analytics, another only hides it at the end, and a third writes the outstanding amount of a
 * level goal into a text parameter.
 */
#include "tutorials/overlay/TalkerHandlers.h"

#include "engine/GameObject.h"
#include "engine/localization/LocalizationParamsManager.h"
#include "game/level/LevelScoreController.h"
#include "services/analytics/AnalyticsController.h"
#include "tutorials/overlay/OverlaySeams.h"

#include <stdexcept>

namespace Quarvel::Tutorials {

void TutorShowTalker::Init(std::shared_ptr<Core::State::AnalyticsController> analyticsController) {
    _analyticsController = std::move(analyticsController);
}

void TutorShowTalker::BeforeStepStart() {
    auto shown = RequireTalker(talker);
    shown->Setup(term, portrait, anchor, anchoredPosition, dir, showTapToContinue);
    shown->Show(appearDelay, appearDuration);
    Services::AnalyticsParams parameters;
    parameters["tutor_step"] = term;
    parameters["tutor_id"] = OverlaySeams::CurrentTutorName()();
    parameters["attempt"] = static_cast<std::int64_t>(OverlaySeams::CurrentAttempt()());
    // The injected controller has priority. The seam is asked only when Init supplied none, so one
    // step start sends at most one report.
    if (_analyticsController) _analyticsController->TutorialStarted(parameters);
    else if (const auto& send = OverlaySeams::TutorialStarted()) send(parameters);
}

void TutorShowTalker::AfterStepComplete() {
    if (hideTalkerOnComplete) RequireTalker(talker)->Hide(dissapearDuration);
}

void TutorHideTalker::AfterStepComplete() { RequireTalker(talker)->Hide(dissapearDuration); }

void TutorSetTalkerParamObjective::BeforeStepStart() {
    auto target = RequireTalker(talker);
    const auto goals = OverlaySeams::ActiveLevelGoals()();
    auto* score = Game::LevelScoreController::Instance();
    if (!goals) throw std::runtime_error("TutorSetTalkerParamObjective - no level is played");
    if (!score) throw std::runtime_error("TutorSetTalkerParamObjective - LevelScoreController is null");
    // A goal of 20 with 15 already earned puts "5" into the text.
    const std::int32_t value = goals->GetGoalValueByType(objective) - score->GetEarnedValue(objective, *goals);
    auto* object = target->GetGameObject();
    auto params = object->GetComponent<Engine::LocalizationParamsManager>();
    // The manager component is added on first use, and later steps on the same talker find it
    // again.
    if (!params) params = object->AddComponent<Engine::LocalizationParamsManager>();
    params->SetParameterValue(paramName, std::to_string(value));
}

} // namespace Quarvel::Tutorials
