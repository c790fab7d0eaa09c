#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Signal.h"
#include "engine/nav/NavArea.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavPath.h"

#include <cstdint>
#include <memory>

namespace Engine::Nav {

// An agent on a navigation mesh: a world position, a speed and an area mask. It plans with the
// mesh and, while UpdatePosition is on, walks its path's corners at constant speed on scaled
// time in its Update. Planning is done at once when a destination is given, but the path counts
// as pending until the frame in which it was asked for has ended, so callers that poll late in
// the frame see it ready on the next frame, as with a planner that works between frames.
// Failures at play (no mesh, a point off the mesh, a speed of 0, no path) log a warning and
// return false; nothing here throws.
class NavAgent : public Component {
public:
    static constexpr float DefaultSnapRadius = 0.1f;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    AreaMask GetAreaMask() const { return _areaMask; }
    void SetAreaMask(AreaMask mask) { _areaMask = mask; }
    // Off: the agent plans but an outside tween moves it (SetPosition).
    bool UpdatePosition = true;

    // The mesh used: the one given here, else the active mesh.
    void SetNavMesh(std::shared_ptr<NavMesh> mesh) { _mesh = std::move(mesh); }
    std::shared_ptr<NavMesh> Mesh() const;

    Vector3 Position() const { return _position; }
    // Moves the agent without looking at the mesh (for tweens that follow a planned path).
    void SetPosition(Vector3 position) { _position = position; }
    // Snaps the point onto the mesh within the radius for the area mask and places the agent
    // there at once, dropping any path.
    bool Warp(Vector3 point, float radius = DefaultSnapRadius);

    // Snaps the target within the radius and plans a path from the current position. True when
    // a complete or partial path was found (a partial one is walked to its reachable end);
    // otherwise false, and the running path, if any, goes on.
    bool SetDestination(Vector3 target, float radius = DefaultSnapRadius);
    Vector3 Destination() const { return _destination; }
    bool PathPending() const;
    bool HasPath() const { return _path.Status() != NavPathStatus::Invalid; }
    const NavPath& Path() const { return _path; }
    NavPathStatus PathStatus() const { return _path.Status(); }
    // Distance left along the path; 0 without a path.
    float RemainingDistance() const;
    // The end of the last path was reached by walking it.
    bool ReachedDestination() const { return _reached; }
    // Drops the path; the agent stays where it is. No callback is raised.
    void ResetPath();

    // Raised once when the agent, walking, arrives at its path's last corner.
    Signal<> DestinationReached;

protected:
    void Update() override;

private:
    float _speed = 1.0f;
    AreaMask _areaMask = AllAreas;
    std::shared_ptr<NavMesh> _mesh;
    Vector3 _position;
    Vector3 _destination;
    NavPath _path;
    NavPath _planned;
    std::size_t _nextCorner = 0;
    std::int64_t _requestFrame = -1;
    bool _reached = false;
};

} // namespace Engine::Nav
