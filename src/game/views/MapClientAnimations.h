#pragma once

#include "engine/Component.h"
#include "engine/Signal.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Iso {
class IsoClickable;
class IsoSprite;
} // namespace Engine::Iso
namespace Engine::Motion {
class SkeletonAnimation;
class TrackEntry;
class Tween;
} // namespace Engine::Motion

namespace Quarvel::Game {

// A client's character. It takes no taps until it has arrived and none once it leaves.
class MapClientAnimations : public Engine::Component {
public:
    enum class AnimationType : std::int32_t { start = 0, idle_sad = 1, idle_happy = 2, angry = 3, happy = 4 };

    Engine::Signal<> OnClick;

    virtual void PlayStartAnimation() = 0;
    // The seconds the animation lasts; 0 for none.
    virtual float PlayOnce(AnimationType type, std::optional<AnimationType> next = std::nullopt) = 0;
    virtual void PlayLoop(AnimationType type) = 0;
    virtual void PlayDissapearAnimation(std::optional<AnimationType> type = std::nullopt) = 0;
    void SetCollidersEnabled(bool enabled);
    // A press on the character.
    void OnPointerDown() { OnClick.Invoke(); }

protected:
    void Awake() override;

    std::vector<std::shared_ptr<Engine::Iso::IsoClickable>> colliders;
};

// A skeletal character: each kind of animation is one of several, picked at random each time;
// an idle plays again, newly picked, whenever an animation ends.
class MapClientSkeletonAnimation : public MapClientAnimations {
public:
    static constexpr float FadeSeconds = 0.25F;

    std::map<AnimationType, std::vector<std::string>> animationsDict;
    std::shared_ptr<Engine::Motion::SkeletonAnimation> skeletonAnimation;
    std::shared_ptr<Engine::Iso::IsoSprite> meshRenderer;

    void PlayStartAnimation() override;
    float PlayOnce(AnimationType type, std::optional<AnimationType> next = std::nullopt) override;
    void PlayLoop(AnimationType type) override;
    void PlayDissapearAnimation(std::optional<AnimationType> type = std::nullopt) override;

    float Alpha() const;
    std::optional<AnimationType> IdleAnimType() const { return idleAnimType; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    float Pick(AnimationType type);
    void Fade(float alpha, float delay);
    void SetAlpha(float alpha);
    void OnComplete(Engine::Motion::TrackEntry& entry);

    std::shared_ptr<Engine::Motion::Tween> fade;
    std::optional<AnimationType> idleAnimType;
};

// The plain picture used while a character has no skeleton.
class MapClientStubAnimation : public MapClientAnimations {
public:
    std::shared_ptr<Engine::Iso::IsoSprite> spriteRenderer;

    void PlayStartAnimation() override;
    float PlayOnce(AnimationType, std::optional<AnimationType> = std::nullopt) override { return 0.0F; }
    void PlayLoop(AnimationType) override {}
    void PlayDissapearAnimation(std::optional<AnimationType> type = std::nullopt) override;

protected:
    void Awake() override;
};

} // namespace Quarvel::Game
