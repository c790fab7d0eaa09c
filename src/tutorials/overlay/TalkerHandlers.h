#pragma once

#include "core/config/defs/GoalInfo.h"
#include "engine/Math.h"
#include "tutorials/overlay/AOverlayStepHandler.h"
#include "tutorials/overlay/Talker.h"

#include <memory>
#include <string>

namespace Quarvel::Core::State {
class AnalyticsController;
}

namespace Quarvel::Tutorials {

// Shows the talker before the step (and reports the tutorial step); hides it afterwards unless
// told not to.
class TutorShowTalker final : public AOverlayStepHandler {
public:
    std::shared_ptr<Talker> talker;
    Talker::Portrait portrait = Talker::Portrait::None;
    Talker::Anchor anchor = Talker::Anchor::Bottom;
    Talker::Direction dir = Talker::Direction::Right;
    Engine::Vector2 anchoredPosition{0.0f, 0.0f};
    bool showTapToContinue = true;
    bool hideTalkerOnComplete = true;
    std::string term;
    float appearDelay = 0.0f;
    float appearDuration = 0.3f;
    float dissapearDuration = 0.2f;

    // The analytics controller from the container; without it the overlay's seam reports.
    void Init(std::shared_ptr<Core::State::AnalyticsController> analyticsController);

    const char* HandlerName() const override { return "TutorShowTalker"; }
    void BeforeStepStart() override;
    void AfterStepComplete() override;

private:
    std::shared_ptr<Core::State::AnalyticsController> _analyticsController;
};

// Hides the talker after the step.
class TutorHideTalker final : public AOverlayStepHandler {
public:
    std::shared_ptr<Talker> talker;
    float dissapearDuration = 0.2f;

    const char* HandlerName() const override { return "TutorHideTalker"; }
    void AfterStepComplete() override;
};

// Before the step, puts what is left of a level goal into a parameter of the talker's text.
class TutorSetTalkerParamObjective final : public AOverlayStepHandler {
public:
    std::shared_ptr<Talker> talker;
    std::string paramName = "VALUE";
    Core::Defs::ObjectiveType objective = Core::Defs::ObjectiveType::SCORE;

    const char* HandlerName() const override { return "TutorSetTalkerParamObjective"; }
    void BeforeStepStart() override;
};

} // namespace Quarvel::Tutorials
