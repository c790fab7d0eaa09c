/*
 * Shows and removes the hole and the hand of a guided step. BeforeStepStart works out the hole's
 * centre and size in the overlay's local space, adds the visible hole, then the one for taps, and
 * places the hand last; AfterStepComplete clears them. The space mode decides whether offsets
 * apply in world units or in the overlay's local ones.
 */
#include "tutorials/overlay/ATutorAddEllipseHole.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "tutorials/overlay/TutorFingerView.h"
#include "tutorials/overlay/TutorialScreen.h"

#include <stdexcept>

namespace Quarvel::Tutorials {

using Engine::Vector2;
using Engine::Vector3;

namespace {
std::shared_ptr<Engine::UI::RectTransform> RectOf(const TutorialScreen& screen) { return Engine::UI::RectTransform::Of(*screen.GetGameObject()); }
} // namespace

void ATutorAddEllipseHole::BeforeStepStart() {
    auto screen = Screen();
    // Done before a hole is added, so a missing finger throws with the overlay's holes unchanged.
    // With an empty path there is no lookup, and the hand is optional.
    if ((!finger || finger->IsDestroyed()) && !fingerPath.empty()) {
        auto object = Engine::Application::Instance().Scenes().FindGameObject(fingerPath);
        finger = object && !object->IsDestroyed() ? object->GetComponent<TutorFingerView>() : nullptr;
        if (!finger) throw std::runtime_error(Describe() + " - no finger at '" + fingerPath + "'");
    }
    const Vector2 localPos = CalcHoleLocalPos();
    const Vector2 localSize = CalcHoleLocalSize();
    // A hole that cannot be shown lets no taps through either.
    const bool shown = screen->AddVisibleHole(localPos, localSize);
    if (interactable && shown) {
        // The scale is relative to the visible hole: 200 x 100 with scale (1.5, 1) gives 300 x
        // 100, centred on localPos plus the offset.
        screen->AddInteractableHole(localPos + interactableHoleOffs, {localSize.x * interactableHoleScale.x, localSize.y * interactableHoleScale.y});
    }
    StartFingerAnimation(localPos);
}

void ATutorAddEllipseHole::AfterStepComplete() {
    Screen()->ClearAllHoles();
    if (finger) finger->Hide();
}

Vector2 ATutorAddEllipseHole::CalcHoleLocalPos() {
    const Vector3 world = GetWorldCenterPos();
    auto rect = RectOf(*Screen());
    // World mode adds the offset before the conversion, local mode after it. For an unrotated
    // overlay at the origin with scale 2, a target at x 100 and an offset of 20 give (100 + 20) /
    // 2 = 60 here, but 100 / 2 + 20 = 70 in local mode.
    if (UseSpaceWorld()) return rect->InverseTransformPoint((world + holeOffset).XY());
    return rect->InverseTransformPoint(world.XY()) + holeOffset.XY();
}

Vector2 ATutorAddEllipseHole::CalcHoleLocalSize() {
    if (UseSpaceLocal()) return holeSize;
    // An overlay of scale 0 gives a size that is not finite: the hole is then neither shown nor
    // lets taps through.
    const Vector2 scale = RectOf(*Screen())->LossyScale();
    // Dividing keeps the hole's world size whatever the overlay's scale: 100 x 50 at scale 2
    // becomes 50 x 25 locally.
    return {holeSize.x / scale.x, holeSize.y / scale.y};
}

Vector3 ATutorAddEllipseHole::CalcFingerWorldPos(Vector2 localPos) {
    auto rect = RectOf(*Screen());
    // In local mode the overlay's scale also applies to fingerOffs and its z is dropped; at scale
    // 2 an offset of 10 moves the hand by 20. In world mode it moves by 10 and z is kept.
    if (UseSpaceLocal()) {
        const Vector2 world = rect->TransformPoint(localPos + fingerOffs.XY());
        return {world.x, world.y, 0.0f};
    }
    const Vector2 world = rect->TransformPoint(localPos);
    return Vector3{world.x, world.y, 0.0f} + fingerOffs;
}

// A hand without a tap hole, or a tap hole without a hand, is only logged; the step goes on.
void ATutorAddEllipseHole::StartFingerAnimation(Vector2 localPos) {
    if (finger) {
        Engine::UI::RectTransform::Of(*finger->GetGameObject())->SetPosition(CalcFingerWorldPos(localPos));
        finger->Play();
        if (!interactable) Engine::Log::Warning("{0} non-interactible hole with finger", Describe());
    } else if (interactable) {
        Engine::Log::Warning("{0} interactible hole without finger", Describe());
    }
}

Vector3 ATutorAddHoleOnButton::GetWorldCenterPos() {
    auto button = FindTargetButton();
    // Without a button there is no position to use, so this throws. An inactive or
    // non-interactable button still has one, so those cases only warn.
    if (!button || button->IsDestroyed() || !button->GetGameObject()) throw std::runtime_error(std::string(HandlerName()) + " - button is null");
    if (!button->GetGameObject()->ActiveInHierarchy()) Engine::Log::Warning("{0} - button is not active in hierarchy", HandlerName());
    if (!button->Interactable()) Engine::Log::Warning("{0} - button is not interactable", HandlerName());
    return Engine::UI::RectTransform::Of(*button->GetGameObject())->Position();
}

} // namespace Quarvel::Tutorials
