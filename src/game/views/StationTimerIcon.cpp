/*
 * Shows a filling clock while its station is in SERVICE or PROCESS. Status changes call Show or
 * Hide, and a fill that reaches its end also calls Hide, so either can end the display. Both drop
 * the running tween first, which leaves at most one fill held at a time.
 */
#include "game/views/StationTimerIcon.h"

#include "engine/GameObject.h"
#include "engine/motion/Animator.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Tween.h"
#include "game/level/LevelServices.h"
#include "game/stations/AStation.h"
#include "game/views/FloatMaterialProperty.h"

namespace Quarvel::Game {

void StationTimerIcon::Awake() {
    animator = GetComponent<Engine::Motion::Animator>();
    if (owner) owner->StatusChanged.Add({this, &StationTimerIcon::OnStatusChanged});
    if (visual) visual->SetActive(false);
}

void StationTimerIcon::OnDestroy() {
    if (owner) owner->StatusChanged.Remove({this, &StationTimerIcon::OnStatusChanged});
    KillFill();
}

void StationTimerIcon::OnStatusChanged() {
    if (!owner) return;
    const auto status = owner->Status();
    // A change from one of these states to the other restarts the clock from 0 with the new time.
    if (status == StationStatus::SERVICE || status == StationStatus::PROCESS) Show(owner->Timer);
    else if (isShown) Hide();
}

void StationTimerIcon::SetTrigger(const char* name) {
    if (animator && animator->HasParameter(name)) animator->SetTrigger(name);
}

void StationTimerIcon::KillFill() {
    // The member is emptied before Kill, so code that runs during Kill finds no tween to kill
    // again.
    if (auto running = std::exchange(fillTween, nullptr)) running->Kill();
}

void StationTimerIcon::Show(float seconds) {
    isShown = true;
    KillFill();
    if (visual) visual->SetActive(true);
    SetTrigger("show");
    if (fillAmount) {
        fillAmount->SetValue(0.0F);
        // The icon owns the tween and the tween owns the callback; a strong pointer here would
        // form a cycle that keeps the icon alive.
        std::weak_ptr<StationTimerIcon> weak = SharedFromThis<StationTimerIcon>();
        // A time of 0 fills at once and hides.
        fillTween = fillAmount->DOValue(1.0F, seconds > 0.0F ? seconds : 0.0F);
        fillTween->SetEase(Engine::Motion::Ease::Linear)->OnComplete([weak] {
            if (auto self = weak.lock()) {
                // Dropped first, so that KillFill inside Hide does not kill the tween whose
                // completion is being handled.
                self->fillTween.reset();
                self->Hide();
            }
        });
    }
    const auto& boosters = LevelServices::Current().Boosters;
    if (boosterFx && boosters && boosters->IsBoosterActive(Core::State::BoosterName::SuperStation)) boosterFx->Play();
}

void StationTimerIcon::Hide() {
    isShown = false;
    KillFill();
    SetTrigger("hide");
    if (visual) visual->SetActive(false);
    if (boosterFx) boosterFx->Stop();
}

} // namespace Quarvel::Game
