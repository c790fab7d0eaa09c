/*
 * Changes the screen or interface for one step and reverses it afterwards, with each handler
 * pairing BeforeStepStart and AfterStepComplete.
 */
#include "tutorials/overlay/TutorScreenHandlers.h"

#include "engine/motion/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "tutorials/overlay/TutorialScreen.h"

#include <stdexcept>

namespace Quarvel::Tutorials {

void TutorShowScreen::BeforeStepStart() {
    auto screen = RequireScreen(tutorialScreen);
    screen->SetBlackoutColor(blackout);
    screen->Fade(1.0f, appearDuration);
}

void TutorShowScreen::AfterStepComplete() { RequireScreen(tutorialScreen)->Fade(0.0f, dissapearDuration); }

void TutorBlockRaycasts::BeforeStepStart() { RequireScreen(tutorialScreen)->SetBlocksRaycasts(true); }

void TutorBlockRaycasts::AfterStepComplete() { RequireScreen(tutorialScreen)->SetBlocksRaycasts(false); }

void TutorHideCanvasGroup::FadeTo(float alpha, float duration) {
    auto group = canvasGroup.lock();
    // The running fade is stopped even when the group is gone, so a quick step end cannot leave
    // two fades pulling the alpha in opposite directions.
    if (fade) fade->Kill();
    fade.reset();
    // A group gone meanwhile (its window closed) has nothing left to restore.
    if (!group || group->IsDestroyed()) return;
    if (duration > 0) fade = Engine::Motion::UiTweens::Fade(group, alpha, duration)->SetUnscaledTime();
    else group->SetAlpha(alpha);
}

void TutorHideCanvasGroup::BeforeStepStart() {
    auto group = canvasGroup.lock();
    if (!group || group->IsDestroyed()) throw std::runtime_error("TutorHideCanvasGroup - canvasGroup is null");
    // Must be read before the fade starts. A group at 0.8 then returns to 0.8 after the step, not
    // to full opacity.
    initialAlpha = group->Alpha();
    FadeTo(targetAlpha, dissapearDuration);
}

void TutorHideCanvasGroup::AfterStepComplete() { FadeTo(initialAlpha, appearDuration); }

} // namespace Quarvel::Tutorials
