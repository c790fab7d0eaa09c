#pragma once

#include "engine/Component.h"
#include "engine/motion/Tween.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavPath.h"
#include "game/nav/INavAgent.h"

#include <memory>
#include <vector>

namespace Quarvel::Game {

// A courier's movement: plans on the navigation mesh through a separate agent object, picks the
// best of several standing points by path length, and walks the path's corners at constant
// speed with a linear tween on scaled time (so it stands still while the game is paused).
class IsoNavAgent : public Engine::Component, public INavAgent {
public:
    static constexpr float DIST_ACCURACY = 0.1f;
    static constexpr int MAX_CORNERS = 65536;
    static constexpr int CornerBufferLength = 256;

    Engine::Vector2 InitialPos() const override { return _initialPos; }
    void SetInitialPos(Engine::Vector2 position) override { _initialPos = position; }
    Engine::Vector2 CurPos() const override;
    float Speed() const override;
    void SetSpeed(float speed) override;
    Engine::Signal<>& DestinationChanged() override { return _destinationChanged; }
    Engine::Signal<>& DestinationReached() override { return _destinationReached; }
    Engine::Signal<>& MoveFailed() override { return _moveFailed; }
    bool TrySetDestination(Engine::Vector3 point) override;
    Engine::Vector2 FindBestTargetPosition(const std::vector<Engine::Vector2>& targets) override;
    void Stop() override;

    bool TryWarpTo(Engine::Vector2 point);
    bool IsMoving() const { return moving && moving->IsActive(); }
    bool IsPathing() const { return _isPathing; }
    // The agent's isometric point (x, y) with its height (z).
    Engine::Vector3 GetIsoCenter() const;

    // The planner object; its area mask and mesh are set by whoever places the courier.
    Engine::Nav::NavAgent& Agent();

    // Positive when left is the better path: complete beats not complete, then shorter wins.
    int ComparePaths(const Engine::Nav::NavPath* left, const Engine::Nav::NavPath* right);
    // The corner buffers' lengths (they only grow).
    std::size_t LeftCornerCapacity() const { return lcorners.size(); }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void EnsureAgent();
    void StartMoving();
    // The path's length read through a corner buffer, which grows by doubling when too short.
    float ReadLength(const Engine::Nav::NavPath& path, std::vector<Engine::Vector3>& buffer);

    std::shared_ptr<Engine::GameObject> _agentObject;
    std::shared_ptr<Engine::Nav::NavAgent> navAgent;
    std::shared_ptr<Engine::Motion::Tween> moving;
    bool _isPathing = false;
    Engine::Vector2 _initialPos;
    Engine::Signal<> _destinationChanged;
    Engine::Signal<> _destinationReached;
    Engine::Signal<> _moveFailed;
    std::vector<Engine::Nav::NavPath> pathVariants;
    std::vector<Engine::Vector3> lcorners = std::vector<Engine::Vector3>(CornerBufferLength);
    std::vector<Engine::Vector3> rcorners = std::vector<Engine::Vector3>(CornerBufferLength);
};

} // namespace Quarvel::Game
