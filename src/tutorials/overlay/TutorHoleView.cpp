/*
 * Places one hole view over a target and keeps it pulsing while visible. Show stretches the whole
 * view by scale and resumes the pulse, and Hide pauses it. The pulse acts on the separate scaler,
 * so it does not overwrite the scale set by Show.
 */
#include "tutorials/overlay/TutorHoleView.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/UiTweens.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Quarvel::Tutorials {

namespace UiTweens = Engine::Motion::UiTweens;

void TutorHoleView::Awake() { BuildPulse(); }

void TutorHoleView::OnDestroy() {
    if (_sequence) _sequence->Kill();
    _sequence.reset();
}

void TutorHoleView::BuildPulse() {
    // Awake and every successful Show call this, so an existing sequence is kept. Without a scaler
    // the hole simply does not pulse.
    if (_sequence || !scaler) return;
    _sequence = Engine::Motion::Tweens::CreateSequence();
    _sequence->Append(UiTweens::ScaleTo(scaler, 1.15f, 1.0f)->SetEase(Engine::Motion::Ease::InOutSine));
    _sequence->Append(UiTweens::ScaleTo(scaler, 1.0f, 1.0f)->SetEase(Engine::Motion::Ease::InOutSine));
    // Auto-kill is off because the sequence is paused and resumed for as long as the view lives.
    _sequence->SetLoops(-1)->SetUnscaledTime()->SetAutoKill(false)->SetLink(this);
    _sequence->Pause();
}

bool TutorHoleView::Show(Engine::Vector2 localPos, Engine::Vector2 localSize, bool withStencil) {
    auto rect = Engine::UI::RectTransform::Of(*GetGameObject());
    const Engine::Vector2 own = rect->SizeDelta();
    // A view of 100 by 50 asked to cover 200 by 100 gets scale (2, 2, 1).
    const Engine::Vector3 scale{localSize.x / own.x, localSize.y / own.y, 1.0f};
    // Writing !(x > 0) instead of x <= 0 also rejects NaN.
    if (!(localSize.x > 0) || !(localSize.y > 0) || !std::isfinite(scale.x) || !std::isfinite(scale.y) || !std::isfinite(localPos.x) ||
        !std::isfinite(localPos.y)) {
        // A template of no size, or a hole of no computable size: nothing sensible to show.
        Engine::Log::Warning("TutorHoleView.Show() {0}: hole of size ({1}, {2}) at ({3}, {4}) not shown", GetGameObject()->Path(), localSize.x,
                             localSize.y, localPos.x, localPos.y);
        Hide();
        return false;
    }
    GetGameObject()->SetActive(true);
    rect->SetLocalPosition({localPos.x, localPos.y, 0.0f});
    rect->SetLocalScale(scale);
    if (mask) mask->SetEnabled(withStencil);
    BuildPulse();
    if (_sequence) _sequence->Play();
    return true;
}

void TutorHoleView::Hide() {
    GetGameObject()->SetActive(false);
    if (_sequence) _sequence->Pause();
}

bool TutorHoleView::IsShown() const { return GetGameObject() && GetGameObject()->ActiveSelf(); }

// A clone starts with the template's pointers; without this remapping it would pulse and mask the
// template's parts instead of its own.
void TutorHoleView::RemapReferences(const Engine::UI::CloneMap& map) {
    mask = map.Map(mask);
    scaler = map.Map(scaler);
}

} // namespace Quarvel::Tutorials
