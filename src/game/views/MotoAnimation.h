#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/FoodType.h"
#include "game/views/MapMovement.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Motion {
class SkeletonAnimation;
class TrackEntry;
} // namespace Engine::Motion

namespace Quarvel::Game {

// One facing view of the motorbike courier: it rides while the courier moves, idles while it
// stands, and plays the packing, failure and happy animations it is asked for.
class MotoAnimation : public Engine::Component {
public:
    enum class AnimState : std::int32_t { Waiting = 0, Riding = 1, Thinking = 2, Packing = 3, Happy = 4 };

    std::vector<std::string> ridingIdleAnim;
    std::string cannotAnim;
    std::string happyAnim;
    std::vector<std::string> waitingAnims;
    std::map<FoodType, std::string> getFoodAnim;
    // None: the first skeleton on the object or below it.
    std::shared_ptr<Engine::Motion::SkeletonAnimation> skeleton;

    void PlayFailAnim();
    void PlayPackingAnim(FoodType food, float duration);
    void PlayHappyAnim(float delay);

    AnimState State() const { return state; }
    // What plays on track 0, or empty.
    std::string CurrentAnimation() const;
    float StateTimeScale() const;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void StartWaiting();
    void StartRiding();
    void OnComplete(Engine::Motion::TrackEntry& entry);
    bool Has(const std::string& name) const;
    const std::string* Pick(const std::vector<std::string>& list) const;

    MapMovement movement;
    AnimState state = AnimState::Waiting;
};

} // namespace Quarvel::Game
