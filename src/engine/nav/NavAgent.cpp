/*
 * Gives an agent a path on its mesh and moves it along that path a frame at a time. SetDestination
 * snaps the target, plans into a spare path and swaps it in only on success; Update then walks the
 * corners and raises the arrival signal. ResetPath restores the shared walking state, so Warp and
 * SetDestination both call it before they write their own values.
 */
#include "engine/nav/NavAgent.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <utility>

namespace Engine::Nav {

namespace {
std::string AgentName(const Component& agent) {
    const GameObject* go = agent.GetGameObject();
    return go ? go->Name() : agent.Name();
}
} // namespace

std::shared_ptr<NavMesh> NavAgent::Mesh() const { return _mesh ? _mesh : NavMesh::Active(); }

bool NavAgent::Warp(Vector3 point, float radius) {
    const auto mesh = Mesh();
    if (!mesh) {
        Log::Warning("NavAgent.Warp: {} has no navigation mesh", AgentName(*this));
        return false;
    }
    const auto snapped = mesh->SamplePosition(point, radius, _areaMask);
    if (!snapped) {
        Log::Warning("NavAgent.Warp: {} cannot stand at ({}, {}, {}): no mesh within {}", AgentName(*this), point.x, point.y, point.z, radius);
        return false;
    }
    ResetPath();
    _position = *snapped;
    _destination = *snapped;
    return true;
}

bool NavAgent::SetDestination(Vector3 target, float radius) {
    const std::string name = AgentName(*this);
    if (!(_speed > 0)) {
        Log::Warning("NavAgent.SetDestination: {} has speed {} and cannot move", name, _speed);
        return false;
    }
    const auto mesh = Mesh();
    if (!mesh) {
        Log::Warning("NavAgent.SetDestination: {} has no navigation mesh", name);
        return false;
    }
    const auto snapped = mesh->SamplePosition(target, radius, _areaMask);
    if (!snapped) {
        Log::Warning("NavAgent.SetDestination: {}: no mesh within {} of ({}, {}, {})", name, radius, target.x, target.y, target.z);
        return false;
    }
    // Planned aside so that a failed request leaves the running path alone.
    if (mesh->CalculatePath(_position, *snapped, _areaMask, _planned) == NavPathStatus::Invalid) {
        Log::Warning("NavAgent.SetDestination: {}: no path from ({}, {}, {}) to ({}, {}, {})", name, _position.x, _position.y, _position.z,
                     snapped->x, snapped->y, snapped->z);
        return false;
    }
    ResetPath();
    // The reset has to come before the swap, or it would clear the new path. The emptied old path
    // becomes the spare for the next request.
    std::swap(_path, _planned);
    _destination = *snapped;
    // Corner 0 is the start the path was planned from, so walking heads for corner 1.
    _nextCorner = 1;
    _requestFrame = Time::FrameCount();
    return true;
}

bool NavAgent::PathPending() const { return HasPath() && _requestFrame == Time::FrameCount(); }

float NavAgent::RemainingDistance() const {
    const auto& corners = _path.Corners();
    if (!HasPath() || _nextCorner >= corners.size()) return 0.0f;
    // From (1, 0, 0) with corners (3, 0, 0) and (3, 0, 4) still ahead, the result is 2 + 4 = 6.
    float distance = Vector3::Distance(_position, corners[_nextCorner]);
    for (std::size_t i = _nextCorner + 1; i < corners.size(); ++i) distance += Vector3::Distance(corners[i - 1], corners[i]);
    return distance;
}

void NavAgent::ResetPath() {
    _path.Clear();
    _nextCorner = 0;
    _requestFrame = -1;
    _reached = false;
}

void NavAgent::Update() {
    if (!UpdatePosition || !HasPath() || _reached || PathPending() || !(_speed > 0)) return;
    const auto& corners = _path.Corners();
    float step = _speed * Time::DeltaTime();
    // One step may pass several corners: with a step of 5 and corners 2 and then 4 units on, the
    // first uses up 2 and the remaining 3 cover three quarters of the second leg.
    while (_nextCorner < corners.size()) {
        const Vector3 corner = corners[_nextCorner];
        const float distance = Vector3::Distance(_position, corner);
        if (distance > step) {
            _position += (corner - _position) * (step / distance);
            return;
        }
        _position = corner;
        step -= distance;
        ++_nextCorner;
    }
    // Set before the signal: if it were set afterwards, a handler that calls SetDestination would
    // have its new path marked as reached.
    _reached = true;
    DestinationReached.Invoke();
}

} // namespace Engine::Nav
