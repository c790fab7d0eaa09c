/*
 * Drives the truck's skeleton on track 0 from movement and cargo calls. Update compares the
 * movement result with isRiding and switches only when the two disagree, so a ride is not
 * restarted each frame. The cargo calls set hasBoxes, which RideAnim reads the next time riding or
 * waiting begins.
 */
#include "game/views/TruckAnimation.h"

#include "engine/GameObject.h"
#include "engine/motion/Skeleton.h"
#include "game/nav/IsoViewByDirection.h"

namespace Quarvel::Game {

void TruckAnimation::Start() {
    if (!skeleton) skeleton = GetGameObject()->GetComponentInChildren<Engine::Motion::SkeletonAnimation>(true);
    if (skeleton) skeleton->State().Complete.Add({this, &TruckAnimation::OnComplete});
    movement.Reset(GetGameObject());
    StartWaiting();
}

void TruckAnimation::OnDestroy() {
    if (skeleton) skeleton->State().Complete.Remove({this, &TruckAnimation::OnComplete});
}

void TruckAnimation::SetOnTrack(const std::string& name, bool loop, float timeScale) {
    if (!skeleton || name.empty() || !skeleton->SkeletonDataAsset() || !skeleton->SkeletonDataAsset()->FindAnimation(name)) return;
    if (auto entry = skeleton->State().SetAnimation(0, name, loop)) entry->TimeScale = timeScale;
}

void TruckAnimation::StartWaiting() {
    isRiding = false;
    // At time scale 0 the ride clip stays on its first frame, so standing needs no clip of its
    // own.
    SetOnTrack(RideAnim(), false, 0.0F);
}

void TruckAnimation::StartRiding() {
    isRiding = true;
    SetOnTrack(RideAnim(), true, 1.0F);
}

void TruckAnimation::Update() {
    const bool moved = movement.Moved(GetGameObject());
    if (moved && !isRiding) StartRiding();
    else if (!moved && isRiding) StartWaiting();
}

void TruckAnimation::PlayBringAnim(float /*duration*/) {
    // With isRiding false, a still truck lets the service clip play on, and the next movement
    // starts the ride.
    isRiding = false;
    hasBoxes = false;
    const bool facesUs = isoDirection && isoDirection->IsFacedToUs();
    SetOnTrack(facesUs ? serviceLeftAnim : serviceRightAnim, false, 1.0F);
}

void TruckAnimation::PlayCollectAnim(float /*duration*/) {
    isRiding = false;
    hasBoxes = true;
    StartWaiting();
}

void TruckAnimation::OnComplete(Engine::Motion::TrackEntry& entry) {
    if (!entry.Loop && !entry.Next && isRiding) StartWaiting();
}

} // namespace Quarvel::Game
