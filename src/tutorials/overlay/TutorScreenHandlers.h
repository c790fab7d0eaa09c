#pragma once

#include "engine/Math.h"
#include "engine/motion/Tween.h"
#include "tutorials/overlay/AOverlayStepHandler.h"

#include <memory>

namespace Engine::UI {
class CanvasGroup;
}

namespace Quarvel::Tutorials {

// Dims the screen for the step: the blackout's colour, a fade in before, a fade out after.
class TutorShowScreen final : public AOverlayStepHandler {
public:
    std::shared_ptr<TutorialScreen> tutorialScreen;
    Engine::Color blackout{0.0f, 0.0f, 0.0f, 0.6f};
    float appearDuration = 0.25f;
    float dissapearDuration = 0.25f;

    const char* HandlerName() const override { return "TutorShowScreen"; }
    void BeforeStepStart() override;
    void AfterStepComplete() override;
};

// The overlay catches taps (all but those in its holes) only during the step.
class TutorBlockRaycasts final : public AOverlayStepHandler {
public:
    std::shared_ptr<TutorialScreen> tutorialScreen;

    const char* HandlerName() const override { return "TutorBlockRaycasts"; }
    void BeforeStepStart() override;
    void AfterStepComplete() override;
};

// Fades a canvas group of the interface out for the step and back afterwards.
class TutorHideCanvasGroup final : public AOverlayStepHandler {
public:
    std::weak_ptr<Engine::UI::CanvasGroup> canvasGroup;
    float targetAlpha = 0.0f;
    float dissapearDuration = 0.25f;
    float appearDuration = 0.25f;

    const char* HandlerName() const override { return "TutorHideCanvasGroup"; }
    void BeforeStepStart() override;
    void AfterStepComplete() override;

private:
    void FadeTo(float alpha, float duration);

    float initialAlpha = 1.0f;
    Engine::Motion::TweenPtr fade;
};

} // namespace Quarvel::Tutorials
