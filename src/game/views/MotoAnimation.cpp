/*
 * Chooses what the courier's skeleton plays on track 0 and keeps state in step with it. LateUpdate
 * switches between riding and waiting by comparing positions, while the Play methods put in a
 * requested clip. OnComplete brings finished single clips back to waiting, which also picks the
 * next idle. The skeleton's time scale is shared by all clips, so the methods that start one set
 * it again.
 */
#include "game/views/MotoAnimation.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/motion/Skeleton.h"

namespace Quarvel::Game {

void MotoAnimation::Start() {
    if (!skeleton) skeleton = GetGameObject()->GetComponentInChildren<Engine::Motion::SkeletonAnimation>(true);
    if (skeleton) skeleton->State().Complete.Add({this, &MotoAnimation::OnComplete});
    // Makes the first LateUpdate compare with the present position instead of the initial one,
    // which would look like a ride.
    movement.Reset(GetGameObject());
    StartWaiting();
}

void MotoAnimation::OnDestroy() {
    if (skeleton) skeleton->State().Complete.Remove({this, &MotoAnimation::OnComplete});
}

bool MotoAnimation::Has(const std::string& name) const {
    return skeleton && !name.empty() && skeleton->SkeletonDataAsset() && skeleton->SkeletonDataAsset()->FindAnimation(name) != nullptr;
}

// Tries one random name only: null can mean an empty list or a picked name the skeleton lacks. The
// result points into the list, so it is valid only while the list is unchanged.
const std::string* MotoAnimation::Pick(const std::vector<std::string>& list) const {
    if (list.empty()) return nullptr;
    const auto& picked = list[static_cast<std::size_t>(Engine::Random::LooksRange(0, static_cast<int>(list.size())))];
    return Has(picked) ? &picked : nullptr;
}

std::string MotoAnimation::CurrentAnimation() const {
    if (!skeleton) return {};
    const auto entry = skeleton->State().GetCurrent(0);
    return entry && !entry->IsEmptyAnimation() ? std::string(entry->AnimationName()) : std::string();
}

float MotoAnimation::StateTimeScale() const { return skeleton ? skeleton->State().TimeScale : 1.0F; }

void MotoAnimation::StartWaiting() {
    state = AnimState::Waiting;
    if (!skeleton) return;
    skeleton->State().TimeScale = 1.0F;
    if (const auto* idle = Pick(waitingAnims)) skeleton->State().SetAnimation(0, *idle, false);
    else skeleton->State().SetEmptyAnimation(0, 0.0F);
}

void MotoAnimation::StartRiding() {
    state = AnimState::Riding;
    if (!skeleton) return;
    skeleton->State().TimeScale = 1.0F;
    if (const auto* riding = Pick(ridingIdleAnim)) skeleton->State().SetAnimation(0, *riding, true);
    else Engine::Log::Warning("ridingIdleAnim not found {0}", GetGameObject()->Name());
}

void MotoAnimation::LateUpdate() {
    const bool moved = movement.Moved(GetGameObject());
    // Movement interrupts a packing, failure or happy clip, but standing still ends only riding,
    // so those clips can play out on a parked courier.
    if (moved && state != AnimState::Riding) StartRiding();
    else if (!moved && state == AnimState::Riding) StartWaiting();
}

void MotoAnimation::PlayFailAnim() {
    state = AnimState::Thinking;
    if (!skeleton) return;
    skeleton->State().TimeScale = 1.0F;
    if (Has(cannotAnim)) skeleton->State().SetAnimation(0, cannotAnim, false);
    else StartWaiting();
}

void MotoAnimation::PlayPackingAnim(FoodType food, float duration) {
    state = AnimState::Packing;
    const auto found = getFoodAnim.find(food);
    // Written as a negation so that zero, negative and NaN durations are all turned away before
    // the division below. Has also proves that the skeleton exists.
    if (!(duration > 0.0F) || found == getFoodAnim.end() || !Has(found->second)) {
        StartWaiting();
        return;
    }
    auto entry = skeleton->State().SetAnimation(0, found->second, false);
    // Plays exactly over the packing time.
    if (entry) skeleton->State().TimeScale = entry->Duration() / duration;
}

void MotoAnimation::PlayHappyAnim(float delay) {
    StartWaiting();
    // StartWaiting sets Waiting, so this has to follow it.
    state = AnimState::Happy;
    movement.Reset(GetGameObject());
    // Queued behind the idle just started, not in place of it.
    if (Has(happyAnim)) skeleton->State().AddAnimation(0, happyAnim, true, delay);
}

void MotoAnimation::OnComplete(Engine::Motion::TrackEntry& entry) {
    if (skeleton) skeleton->State().TimeScale = 1.0F;
    // Looping clips complete on every round and must go on, and a queued clip must not be replaced
    // by a new idle.
    if (!entry.Loop && !entry.Next) StartWaiting();
}

} // namespace Quarvel::Game
