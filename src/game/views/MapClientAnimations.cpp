/*
 * Drives how a client's character appears, idles and leaves, either with a skeleton or with a
 * plain picture. Both kinds start hidden and untappable in Awake, and PlayStartAnimation and
 * PlayDissapearAnimation switch that state. In the skeletal kind the requests go through Pick,
 * which puts one clip on track 0; when it completes, OnComplete picks again from idleAnimType.
 * That field therefore decides what follows the current clip, and Fade changes the alpha
 * alongside.
 */
#include "game/views/MapClientAnimations.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/iso/IsoClickable.h"
#include "engine/iso/IsoSprite.h"
#include "engine/motion/Skeleton.h"
#include "engine/motion/Tween.h"
#include "engine/motion/Tweens.h"

namespace Quarvel::Game {

void MapClientAnimations::Awake() { colliders = GetGameObject()->GetComponentsInChildren<Engine::Iso::IsoClickable>(true); }

void MapClientAnimations::SetCollidersEnabled(bool enabled) {
    for (const auto& collider : colliders)
        if (collider) collider->SetEnabled(enabled);
}

void MapClientSkeletonAnimation::Awake() {
    // The base fills the collider list that SetCollidersEnabled walks below, so it has to run
    // first.
    MapClientAnimations::Awake();
    if (!skeletonAnimation) skeletonAnimation = GetGameObject()->GetComponentInChildren<Engine::Motion::SkeletonAnimation>(true);
    if (!meshRenderer) meshRenderer = GetGameObject()->GetComponentInChildren<Engine::Iso::IsoSprite>(true);
    SetCollidersEnabled(false);
    // Invisible until it arrives.
    if (meshRenderer) meshRenderer->SetEnabled(false);
}

void MapClientSkeletonAnimation::Start() {
    if (skeletonAnimation) skeletonAnimation->State().Complete.Add({this, &MapClientSkeletonAnimation::OnComplete});
}

void MapClientSkeletonAnimation::OnDestroy() {
    if (skeletonAnimation) skeletonAnimation->State().Complete.Remove({this, &MapClientSkeletonAnimation::OnComplete});
    if (auto running = std::exchange(fade, nullptr)) running->Kill();
}

// Returns the length of the clip it started, or 0 when there is no skeleton, no list for the type,
// or the chosen name is not in the skeleton; in the last two cases track 0 is emptied.
float MapClientSkeletonAnimation::Pick(AnimationType type) {
    if (!skeletonAnimation) return 0.0F;
    auto& state = skeletonAnimation->State();
    const auto list = animationsDict.find(type);
    if (list == animationsDict.end() || list->second.empty()) {
        state.SetEmptyAnimation(0, 0.0F);
        return 0.0F;
    }
    // The index must stay below the list's size, so this relies on LooksRange leaving out its
    // upper bound: three names need 0, 1 or 2.
    const auto& name = list->second[static_cast<std::size_t>(Engine::Random::LooksRange(0, static_cast<int>(list->second.size())))];
    const auto* data = skeletonAnimation->SkeletonDataAsset() ? skeletonAnimation->SkeletonDataAsset()->FindAnimation(name) : nullptr;
    if (!data) {
        state.SetEmptyAnimation(0, 0.0F);
        return 0.0F;
    }
    auto entry = state.SetAnimation(0, name, false);
    return entry ? entry->Duration() : 0.0F;
}

// Replaces the idle even when next is empty, and then nothing is picked once this clip completes.
float MapClientSkeletonAnimation::PlayOnce(AnimationType type, std::optional<AnimationType> next) {
    idleAnimType = next;
    return Pick(type);
}

void MapClientSkeletonAnimation::PlayLoop(AnimationType type) {
    idleAnimType = type;
    Pick(type);
}

void MapClientSkeletonAnimation::OnComplete(Engine::Motion::TrackEntry& /*entry*/) {
    if (idleAnimType) Pick(*idleAnimType);
}

void MapClientSkeletonAnimation::PlayStartAnimation() {
    SetCollidersEnabled(true);
    Fade(1.0F, 0.0F);
    PlayOnce(AnimationType::start);
    // Has to come after PlayOnce, which has just cleared the idle; set earlier, it would be lost
    // and the character would not go on to idle.
    idleAnimType = AnimationType::idle_happy;
}

void MapClientSkeletonAnimation::PlayDissapearAnimation(std::optional<AnimationType> type) {
    SetCollidersEnabled(false);
    // Without this, the end of the farewell clip would start a new idle during the fade.
    idleAnimType.reset();
    float delay = 0.0F;
    if (type) {
        delay = Pick(*type);
    } else if (skeletonAnimation) {
        skeletonAnimation->State().SetEmptyAnimation(0, 0.0F);
    }
    // The fade waits for the clip: one of 1.2 seconds is followed by fading from 1.2 to 1.45. With
    // no clip it starts at once.
    Fade(0.0F, delay);
}

float MapClientSkeletonAnimation::Alpha() const { return skeletonAnimation ? skeletonAnimation->GetColor().a : 0.0F; }

void MapClientSkeletonAnimation::SetAlpha(float alpha) {
    if (!skeletonAnimation) return;
    auto color = skeletonAnimation->GetColor();
    color.a = alpha;
    skeletonAnimation->SetColor(color);
    if (meshRenderer) meshRenderer->Tint.a = alpha;
}

void MapClientSkeletonAnimation::Fade(float alpha, float delay) {
    if (meshRenderer) meshRenderer->SetEnabled(true);
    if (auto running = std::exchange(fade, nullptr)) running->Kill();
    // The component owns the tween, so a strong pointer in the tween's functions would keep both
    // alive in a cycle.
    std::weak_ptr<MapClientSkeletonAnimation> weak = SharedFromThis<MapClientSkeletonAnimation>();
    fade = Engine::Motion::Tweens::To<float>(
        [weak] {
            auto self = weak.lock();
            return self ? self->Alpha() : 0.0F;
        },
        [weak](float a) {
            if (auto self = weak.lock()) self->SetAlpha(a);
        },
        alpha, FadeSeconds);
    fade->SetDelay(delay)->SetLink(GetGameObject());
}

void MapClientStubAnimation::Awake() {
    MapClientAnimations::Awake();
    if (!spriteRenderer) spriteRenderer = GetGameObject()->GetComponentInChildren<Engine::Iso::IsoSprite>(true);
    SetCollidersEnabled(false);
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
}

void MapClientStubAnimation::PlayStartAnimation() {
    if (spriteRenderer) spriteRenderer->SetEnabled(true);
    SetCollidersEnabled(true);
}

void MapClientStubAnimation::PlayDissapearAnimation(std::optional<AnimationType> /*type*/) {
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
    SetCollidersEnabled(false);
}

} // namespace Quarvel::Game
