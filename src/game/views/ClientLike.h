#pragma once

#include "engine/Component.h"

#include <memory>

namespace Engine::Iso {
class IsoSprite;
}
namespace Engine::Motion {
class ParticleSystem;
class SkeletonAnimation;
class TrackEntry;
} // namespace Engine::Motion

namespace Quarvel::Game {

// The like that pops over a client: it appears, stays two seconds and goes, with a glow.
class ClientLike : public Engine::Component {
public:
    std::shared_ptr<Engine::Motion::SkeletonAnimation> skeleton;
    std::shared_ptr<Engine::Motion::ParticleSystem> glow;
    std::shared_ptr<Engine::Iso::IsoSprite> meshRenderer;

    void Show();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnComplete(Engine::Motion::TrackEntry& entry);
};

} // namespace Quarvel::Game
