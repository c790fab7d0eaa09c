/*
 * Ties an isometric object to its navigation agent. Start places the agent at the footprint's
 * centre, and from then on Update moves the object after the agent. References given through Bind
 * before Start are kept; missing ones are looked up among the components.
 */
#include "game/nav/IsoFollowAgent.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/iso/IsoObject.h"
#include "game/nav/IsoNavAgent.h"

namespace Quarvel::Game {

void IsoFollowAgent::Bind(std::shared_ptr<Engine::Iso::IsoObject> iso, std::shared_ptr<IsoNavAgent> navAgent) {
    isoObject = std::move(iso);
    agent = std::move(navAgent);
}

void IsoFollowAgent::Start() {
    if (!isoObject) isoObject = GetComponent<Engine::Iso::IsoObject>();
    if (!agent) agent = GetComponent<IsoNavAgent>();
    if (!isoObject || !agent) return;
    const Engine::Vector2 centre = isoObject->FootprintCenter();
    if (agent->TryWarpTo(centre)) {
        // Set only after a successful warp, so a failed one leaves the initial position as it was.
        agent->SetInitialPos(centre);
    } else {
        const auto* go = GetGameObject();
        Engine::Log::Error("{0}: Failed to warp nav agent {1}", go ? go->Name() : Name(), FormatPoint(centre));
    }
}

void IsoFollowAgent::Update() {
    if (!isoObject || !agent) return;
    const Engine::Vector3 centre = agent->GetIsoCenter();
    // Position is the footprint's corner: centre (5, 5) with size (2, 2) gives (4, 4).
    const Engine::Vector2 footprint = Engine::Vector2{centre.x, centre.y} - isoObject->Size().XY() * 0.5f;
    // Skips the position write while the agent is practically still.
    if ((footprint - isoObject->Position().XY()).SqrMagnitude() < 9.9999994e-11f) return;
    isoObject->SetPositionXY(footprint);
}

} // namespace Quarvel::Game
