#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/couriers/CargoCourier.h"
#include "game/views/MapMovement.h"

#include <memory>
#include <string>

namespace Engine::Motion {
class SkeletonAnimation;
class TrackEntry;
} // namespace Engine::Motion

namespace Quarvel::Game {

class IsoViewByDirection;

// The truck's looks: it stands in the first pose of its ride, rides while it moves, and
// unloads to the side that faces the player.
class TruckAnimation : public Engine::Component, public ICargoCourierVisuals {
public:
    std::shared_ptr<IsoViewByDirection> isoDirection;
    std::string ridingAnim;
    std::string ridingBoxesAnim;
    std::string serviceLeftAnim;
    std::string serviceRightAnim;
    std::shared_ptr<Engine::Motion::SkeletonAnimation> skeleton;

    void PlayBring(float duration) override { PlayBringAnim(duration); }
    void PlayCollect(float duration) override { PlayCollectAnim(duration); }
    void PlayBringAnim(float duration);
    void PlayCollectAnim(float duration);

    bool IsRiding() const { return isRiding; }
    bool HasBoxes() const { return hasBoxes; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    const std::string& RideAnim() const { return hasBoxes ? ridingBoxesAnim : ridingAnim; }
    void StartWaiting();
    void StartRiding();
    void SetOnTrack(const std::string& name, bool loop, float timeScale);
    void OnComplete(Engine::Motion::TrackEntry& entry);

    MapMovement movement;
    bool isRiding = false;
    bool hasBoxes = false;
};

} // namespace Quarvel::Game
