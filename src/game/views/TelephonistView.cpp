/*
 * Animates the telephonist and her clock from two bus events. An answered call starts a linear
 * fill from 0 to 1, and the end of the call stops it and empties the clock.
 */
#include "game/views/TelephonistView.h"

#include "engine/GameObject.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "events/LevelEvents.h"
#include "game/clients/CustomerOrderController.h"

namespace Quarvel::Game {

void TelephonistView::Awake() {
    animator = GetComponent<Engine::Motion::Animator>();
    subscriptions.Add(this, &TelephonistView::OnAnswerOnCall);
    subscriptions.Add(this, &TelephonistView::OnEndCall);
}

void TelephonistView::OnDestroy() {
    subscriptions.Clear();
    KillFill();
}

void TelephonistView::SetTrigger(const char* name) {
    if (animator && animator->HasParameter(name)) animator->SetTrigger(name);
}

void TelephonistView::KillFill() {
    if (auto running = std::exchange(fill, nullptr)) running->Kill();
}

void TelephonistView::OnAnswerOnCall(const Events::AnswerOnCall& /*event*/) {
    SetTrigger("answer");
    // Runs before the null check and the reset, so a fill left from an earlier call cannot write
    // over the new one.
    KillFill();
    if (!fillTimer) return;
    fillTimer->SetFillAmount(0.0F);
    const auto* timers = CustomerOrderController::Instance();
    // With 4 seconds the clock gains a quarter per second; without a controller the duration is 0.
    const float seconds = timers ? timers->TimeOfOrderAcceptance() : 0.0F;
    // The lambdas share ownership of the image instead of reaching it through this component.
    auto image = fillTimer;
    fill = Engine::Motion::Tweens::To<float>([image] { return image->FillAmount(); }, [image](float v) { image->SetFillAmount(v); }, 1.0F, seconds);
    fill->SetEase(Engine::Motion::Ease::Linear)->SetLink(GetGameObject());
}

void TelephonistView::OnEndCall(const Events::EndCall& /*event*/) {
    SetTrigger("end");
    // Stopped before the reset below, or the running tween would raise the amount again.
    KillFill();
    if (fillTimer) fillTimer->SetFillAmount(0.0F);
}

} // namespace Quarvel::Game
