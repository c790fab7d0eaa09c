/*
 * Moves a courier by planning on a navigation agent and walking the result with a tween.
 * TrySetDestination snaps the point to the mesh, ends the current walk, requests a path and raises
 * _isPathing; LateUpdate waits until the path is no longer pending, then StartMoving turns its
 * corners into a tween that writes the agent's position. The tween held in moving is the current
 * walk, and its callbacks act on that field only while it still holds the same tween. A finished
 * walk fires _destinationReached, an unwalkable path _moveFailed. FindBestTargetPosition is
 * separate: it plans a trial path to each target and compares them.
 */
#include "game/nav/IsoNavAgent.h"

#include "core/utils/Exceptions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tweens.h"
#include "game/nav/IsoFacing.h"

#include <fmt/format.h>

#include <span>
#include <stdexcept>

namespace Quarvel::Game {

using Engine::Vector2;
using Engine::Vector3;
namespace Nav = Engine::Nav;

std::string FormatPoint(Vector2 point) { return fmt::format("({}, {})", point.x, point.y); }

void IsoNavAgent::Awake() { EnsureAgent(); }

void IsoNavAgent::EnsureAgent() {
    if (navAgent) return;
    _agentObject = std::make_shared<Engine::GameObject>(Name() + " NavAgent");
    navAgent = _agentObject->AddComponent<Nav::NavAgent>();
    // The tween moves the agent object; the agent only plans.
    navAgent->UpdatePosition = false;
}

// Creates the agent on demand, so callers may use it before Awake has run. The const getters do
// not create it and give zeros until it exists.
Nav::NavAgent& IsoNavAgent::Agent() {
    EnsureAgent();
    return *navAgent;
}

void IsoNavAgent::OnDestroy() {
    // Must come before the agent object is destroyed, because Stop still resets the path on that
    // agent.
    Stop();
    _isPathing = false;
    // The agent's object is in no scene and dies with this component: destroyed through the
    // engine first, so the frame no longer updates an agent whose object is gone.
    if (_agentObject) Engine::Object::DestroyImmediate(_agentObject.get());
}

Vector2 IsoNavAgent::CurPos() const { return navAgent ? Nav::WorldToIso(navAgent->Position()) : Vector2{}; }

Vector3 IsoNavAgent::GetIsoCenter() const {
    if (!navAgent) return {};
    const Vector3 world = navAgent->Position();
    // Swaps the last two axes, as height is y in the world but z here: world (3, 0.5, 7) gives (3,
    // 7, 0.5).
    return {world.x, world.z, world.y};
}

float IsoNavAgent::Speed() const { return navAgent ? navAgent->Speed() : 0.0f; }

void IsoNavAgent::SetSpeed(float speed) { Agent().SetSpeed(speed); }

bool IsoNavAgent::TryWarpTo(Vector2 point) {
    auto& agent = Agent();
    return agent.Warp(Nav::IsoToWorld(point, agent.Position().y), DIST_ACCURACY);
}

bool IsoNavAgent::TrySetDestination(Vector3 point) {
    auto& agent = Agent();
    const auto mesh = agent.Mesh();
    if (!mesh) return false;
    // The z of the point is ignored; the search starts at the agent's present height.
    const auto snapped = mesh->SamplePosition(Nav::IsoToWorld({point.x, point.y}, agent.Position().y), DIST_ACCURACY, agent.GetAreaMask());
    if (!snapped) return false;
    // Only reached once the point has been snapped, so a point off the mesh returns false and
    // leaves the current walk running.
    Stop();
    // The engine plans at once and refuses a path that cannot be walked at all (or a speed of
    // 0): that is a failed destination here rather than an error once the path is ready.
    if (!agent.SetDestination(*snapped, DIST_ACCURACY)) return false;
    _isPathing = true;
    // Fires before the walk begins: the tween is made in a later step, by LateUpdate.
    _destinationChanged.Invoke();
    return true;
}

void IsoNavAgent::Stop() {
    if (moving) {
        // Empties moving before the kill, so the OnKill callback finds nothing to clear.
        auto tween = std::exchange(moving, nullptr);
        tween->Kill();
    }
    if (navAgent) navAgent->ResetPath();
}

void IsoNavAgent::LateUpdate() {
    if (!_isPathing || !navAgent || navAgent->PathPending()) return;
    // Lowered before StartMoving, since a _moveFailed listener may set a new destination from
    // inside that call and its raised flag must survive.
    _isPathing = false;
    StartMoving();
}

void IsoNavAgent::StartMoving() {
    const auto& path = navAgent->Path();
    // Zero corners would break the erase below. Writing the speed test as !(speed > 0) also
    // catches NaN, and it protects the division.
    if (path.Status() == Nav::NavPathStatus::Invalid || path.CornerCount() == 0 || !(navAgent->Speed() > 0)) {
        Engine::Log::Error("{}: IsoNavAgent.StartMoving: the path cannot be walked (status {}, speed {})", Name(), static_cast<int>(path.Status()),
                           navAgent->Speed());
        navAgent->ResetPath();
        _moveFailed.Invoke();
        return;
    }
    std::vector<Vector3> corners = path.Corners();
    // Measured while the first corner is still in the list, so the first leg counts: a length of 6
    // at speed 2 gives a duration of 3.
    const float duration = Nav::PathLength(corners) / navAgent->Speed();
    corners.erase(corners.begin()); // the tween starts from where the agent stands
    // A path of one corner is empty by now; the agent's own position gives the tween a point to go
    // to.
    if (corners.empty()) corners.push_back(navAgent->Position());
    // The getter and setter capture this copy rather than the component, so the agent stays alive
    // for as long as the tween holds them.
    auto agent = navAgent;
    auto tween = Engine::Motion::Tweens::Path([agent] { return agent->Position(); }, [agent](Vector3 p) { agent->SetPosition(p); },
                                              std::move(corners), duration, Engine::Motion::PathType::Linear);
    tween->SetEase(Engine::Motion::Ease::Linear)->SetLink(this);
    // The callbacks are stored in the tween itself; a strong pointer there would be a cycle that
    // keeps it alive.
    std::weak_ptr<Engine::Motion::Tween> weak = tween;
    // The tween may outlive this component by a frame (it dies with its link), so it holds the
    // component weakly.
    std::weak_ptr<IsoNavAgent> owner = SharedFromThis<IsoNavAgent>();
    tween->OnKill([owner, weak] {
        const auto self = owner.lock();
        // The comparison keeps the late kill of an old tween from clearing a newer walk.
        if (self && self->moving && self->moving == weak.lock()) self->moving = nullptr;
    });
    tween->OnComplete([owner, weak] {
        const auto self = owner.lock();
        if (!self) return;
        if (const auto done = weak.lock()) {
            if (self->moving == done) self->moving = nullptr;
            done->Kill();
        }
        // The path is reset and moving cleared before the signal, because a listener may set the
        // next destination at once; resetting afterwards would wipe that new path.
        self->navAgent->ResetPath();
        self->_destinationReached.Invoke();
    });
    moving = tween;
}

float IsoNavAgent::ReadLength(const Nav::NavPath& path, std::vector<Vector3>& buffer) {
    int count = path.GetCornersNonAlloc(buffer);
    // A full buffer may have cut the path short, so an exact fit grows too: 256 corners in 256
    // slots are read again with 512. Doubling from 256 lands exactly on MAX_CORNERS. The buffer
    // must not start empty, as doubling 0 never ends the loop.
    while (count >= static_cast<int>(buffer.size()) && path.CornerCount() >= static_cast<int>(buffer.size()) && buffer.size() < MAX_CORNERS) {
        buffer.resize(buffer.size() * 2);
        Engine::Log::Warning("Resize corners array to {0}", buffer.size());
        count = path.GetCornersNonAlloc(buffer);
    }
    if (path.CornerCount() >= MAX_CORNERS) Engine::Log::Error("Corners count greater than {0}", MAX_CORNERS);
    // Keeps the span below from reaching past the end of the buffer.
    if (count > static_cast<int>(buffer.size())) throw Core::Utils::ArgumentException("count");
    return Nav::PathLength(std::span<const Vector3>(buffer.data(), static_cast<std::size_t>(count)));
}

// A null path loses to any other, even an incomplete one. Two incomplete paths tie, whatever their
// lengths, as do lengths that are approximately equal.
int IsoNavAgent::ComparePaths(const Nav::NavPath* left, const Nav::NavPath* right) {
    if (left && !right) return 1;
    if (!left && right) return -1;
    if (!left && !right) return 0;
    const bool leftComplete = left->Status() == Nav::NavPathStatus::Complete;
    const bool rightComplete = right->Status() == Nav::NavPathStatus::Complete;
    if (!leftComplete && !rightComplete) return 0;
    if (leftComplete != rightComplete) return leftComplete ? 1 : -1;
    const float leftLength = ReadLength(*left, lcorners);
    const float rightLength = ReadLength(*right, rcorners);
    if (IsoFacing::Approximately(leftLength, rightLength)) return 0;
    // With left 8 and right 12 this gives 1, so left wins.
    return rightLength > leftLength ? 1 : -1;
}

Vector2 IsoNavAgent::FindBestTargetPosition(const std::vector<Vector2>& targets) {
    if (targets.empty()) throw std::invalid_argument("FindBestTargetPosition targetPositions is empty");
    // A lone target is returned without checking that it can be reached.
    if (targets.size() == 1) return targets.front();
    auto& agent = Agent();
    // Grown before the loop because best points into this vector, and a resize during the loop
    // would leave it dangling.
    if (pathVariants.size() < targets.size()) pathVariants.resize(targets.size());
    const auto mesh = agent.Mesh();
    const Vector3 start = agent.Position();
    const Nav::NavPath* best = nullptr;
    Vector2 choice = targets.front();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        auto& path = pathVariants[i];
        path.Clear();
        if (mesh) mesh->CalculatePath(start, Nav::IsoToWorld(targets[i], start.y), agent.GetAreaMask(), path);
        // The first path beats the null best, and later ones must be strictly better, so ties keep
        // the earlier target: complete paths of 9, 7 and 7 choose the second. If no path is
        // complete, the first target stays.
        if (ComparePaths(&path, best) > 0) {
            best = &path;
            choice = targets[i];
        }
    }
    return choice;
}

} // namespace Quarvel::Game
