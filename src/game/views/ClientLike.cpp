#include "game/views/ClientLike.h"

#include "engine/GameObject.h"
#include "engine/iso/IsoSprite.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Skeleton.h"

namespace Quarvel::Game {

void ClientLike::Awake() {
    if (!skeleton) skeleton = GetGameObject()->GetComponentInChildren<Engine::Motion::SkeletonAnimation>(true);
    if (!meshRenderer) meshRenderer = GetGameObject()->GetComponentInChildren<Engine::Iso::IsoSprite>(true);
    if (meshRenderer) meshRenderer->SetEnabled(false);
    if (skeleton) skeleton->State().Complete.Add({this, &ClientLike::OnComplete});
}

void ClientLike::OnDestroy() {
    if (skeleton) skeleton->State().Complete.Remove({this, &ClientLike::OnComplete});
}

void ClientLike::Show() {
    if (meshRenderer) meshRenderer->SetEnabled(true);
    if (skeleton) {
        skeleton->State().SetAnimation(0, "appearance", false);
        skeleton->State().AddAnimation(0, "disappearance", false, 2.0F);
    }
    if (glow) glow->Play();
}

void ClientLike::OnComplete(Engine::Motion::TrackEntry& entry) {
    if (entry.AnimationName() == "disappearance" && meshRenderer) meshRenderer->SetEnabled(false);
}

} // namespace Quarvel::Game
