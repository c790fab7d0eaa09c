/*
 * Moves one material float from startLocation to endLocation, sweep after sweep. Update holds the
 * states: curTime counts towards cooldown, animated marks a running sweep, and a sweep's progress
 * is read back from the material. OnGlint acts only by writing curTime and cooldown, which the
 * next Update picks up.
 */
#include "ui/widgets/GlintAnimation.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "events/EventManager.h"
#include "events/WindowEvents.h"

namespace Quarvel::UI {

using Ostrel::Events::EventManager;

// The defaults give (1.5 - -1) / 1 = 2.5 units a second; a glintTime of 0 or less gives speed 0
// instead of a division by zero.
void GlintAnimation::OnValidate() { speed = glintTime > 0.0f ? (endLocation - startLocation) / glintTime : 0.0f; }

void GlintAnimation::Awake() {
    // A copy of its own, so that images sharing the authored material sweep apart.
    material = std::make_shared<Engine::Material>(matAsset);
    OnValidate();
    currentLocation = startLocation;
}

void GlintAnimation::OnEnable() {
    ResetGlint();
    if (manualActivation) EventManager::Subscribe(this, &GlintAnimation::OnGlint);
}

void GlintAnimation::OnDisable() {
    // Not tied to manualActivation, so clearing that flag while enabled leaves no subscription
    // behind.
    EventManager::Unsubscribe(this, &GlintAnimation::OnGlint);
    ResetGlint();
}

void GlintAnimation::ResetGlint() {
    currentLocation = startLocation;
    curTime = 0.0f;
    animated = false;
    Apply();
}

void GlintAnimation::Apply() {
    if (material) material->SetFloat(ShineLocation, currentLocation);
}

void GlintAnimation::MoveShine() {
    if (!shine || shine->IsDestroyed()) return;
    // Seen only while it sweeps.
    if (shine->GetGameObject()->ActiveSelf() != animated) shine->GetGameObject()->SetActive(animated);
    // Across the parent's width: the start location at the left edge, the end at the right.
    const float span = endLocation - startLocation;
    // At location 0.25 the defaults give t = 1.25 / 2.5 = 0.5, so x is 0.
    const float t = span != 0.0f ? (currentLocation - startLocation) / span : 0.0f;
    auto* parent = shine->GetGameObject()->Parent();
    const float width = parent ? Engine::UI::RectTransform::Of(parent)->Size().x : 0.0f;
    shine->SetAnchoredPosition({(t - 0.5f) * width, shine->AnchoredPosition().y});
}

void GlintAnimation::Update() {
    const float delta = Engine::Time::UnscaledDeltaTime();
    currentLocation = startLocation;
    if (curTime > cooldown || animated) {
        if (!animated) {
            curTime = 0.0f;
            animated = true;
        } else {
            const float location = material ? material->GetFloat(ShineLocation) : startLocation;
            if (location <= endLocation) {
                currentLocation = location + speed * delta;
            } else {
                animated = false;
                cooldown = Engine::Random::LooksRange(cdMin, cdMax);
                // Fired after the new cooldown is drawn, so a glint reaching this widget during
                // the call keeps the cooldown it sets.
                if (manualActivation) EventManager::Fire(Events::Animation_Glint(sendingEvent));
            }
        }
    } else if (!manualActivation || starter) {
        curTime += delta;
    }
    Apply();
    MoveShine();
}

void GlintAnimation::OnGlint(const Events::Animation_Glint& event) {
    if (event.Name != listeningEvent) return;
    curTime = 0.01f;
    // With cooldown 0 the 0.01 already exceeds it and the next Update starts the sweep; a starter
    // waits out its cooldown again.
    if (!starter) cooldown = 0.0f;
}

} // namespace Quarvel::UI
