/*
 * Moves the drone by tweening a share of a four-corner path and turns that share into a position
 * on each tween step. Deliveries and returns are routines built on FlyThen: fly, set a trigger on
 * arrival, then wait until hasBox changes. The animation's reports change hasBox, or the
 * countdowns in Update do when there is no animator. Waits and tween callbacks hold the drone
 * weakly, so it may go in the middle of a flight.
 */
#include "game/boosters/DroneAnimation.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/iso/IsoObject.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "game/boosters/DroneController.h"
#include "game/nav/SortingLayerChanger.h"

#include <cmath>

namespace Quarvel::Game {

namespace {

// Height is left out, so a difference in z adds nothing to a flight's length or time.
float DistanceXY(Engine::Vector3 a, Engine::Vector3 b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Waits while the drone is there and the condition holds; a drone gone ends the wait.
Engine::WaitWhile WhileDrone(std::weak_ptr<DroneAnimation> weak, bool (*holds)(const DroneAnimation&)) {
    return Engine::WaitWhile{[weak, holds] {
        auto self = weak.lock();
        return self && !self->IsDestroyed() && holds(*self);
    }};
}

bool Flying(const DroneAnimation& drone) { return drone.IsFlying(); }
bool Loaded(const DroneAnimation& drone) { return drone.HasBox(); }
bool Unloaded(const DroneAnimation& drone) { return !drone.HasBox(); }

} // namespace

void DroneAnimation::Start() {
    if (auto* drone = DroneController::Instance()) drone->RegisterDroneAnimation(SharedFromThis<DroneAnimation>());
    SetPosition(startPoint);
    GetGameObject()->SetActive(false);
}

void DroneAnimation::OnDestroy() { KillFlight(); }

void DroneAnimation::Update() {
    // The stand-in of the state machine's animation events, on real time like the flight.
    if (animator) return;
    const float dt = Engine::Time::UnscaledDeltaTime();
    // The countdown is emptied before the report, so it reports once. With 0.4 s and updates of
    // 0.25 s it goes to 0.15, then to -0.1, and reports on the second update.
    if (unloadIn && (*unloadIn -= dt) <= 0.0F) {
        unloadIn.reset();
        OnUnloadComplete();
    }
    if (loadIn && (*loadIn -= dt) <= 0.0F) {
        loadIn.reset();
        OnLoadComplete();
    }
}

void DroneAnimation::SetTrigger(std::string_view name) {
    if (animator) {
        animator->SetTrigger(name);
        return;
    }
    // Without an animator only these two triggers have an effect, because a routine waits for the
    // end of their animations; the others do nothing.
    if (name == "unload_package") unloadIn = UnloadSeconds;
    if (name == "stop_fly") loadIn = LoadSeconds;
}

Engine::Vector3 DroneAnimation::Position() const {
    if (auto* iso = Engine::Iso::IsoObject::Of(GetGameObject())) return iso->Position();
    return {};
}

void DroneAnimation::SetPosition(Engine::Vector3 position) {
    if (auto* iso = Engine::Iso::IsoObject::Of(GetGameObject())) iso->SetPosition(position);
}

bool DroneAnimation::IsFlying() const { return fly && fly->IsActive(); }

void DroneAnimation::StartPrepareAnim() {
    SetPosition(startPoint);
    GetGameObject()->SetActive(true);
    SetTrigger("start_target");
    // The lift lasts until StopPrepareAnim, Stop or the end of AnimateReturn reverts it.
    if (sortingChanger) sortingChanger->ChangeWithChildren();
    hasBox = true;
}

void DroneAnimation::StopPrepareAnim() {
    SetTrigger("cancel_target");
    if (sortingChanger) sortingChanger->RevertWithChildren();
    hasBox = false;
    GetGameObject()->SetActive(false);
}

void DroneAnimation::Stop() {
    KillFlight();
    // A countdown left running would change hasBox after the drone has been put back.
    unloadIn.reset();
    loadIn.reset();
    if (animator) {
        for (const auto trigger : Triggers) animator->ResetTrigger(trigger);
    }
    if (sortingChanger) sortingChanger->RevertWithChildren();
    hasBox = false;
    SetPosition(startPoint);
    GetGameObject()->SetActive(false);
}

void DroneAnimation::KillFlight() {
    // The fly field is emptied before the kill, so IsFlying is already false for anything the kill
    // calls back.
    if (auto running = std::exchange(fly, nullptr); running && running->IsActive()) running->Kill(true);
}

std::vector<Engine::Vector3> DroneAnimation::FlightPath(Engine::Vector3 p, Engine::Vector3 t, Engine::Vector2 upOffset) {
    const float z = p.z;
    // From (0, 0, 5) to (4, 0, 9) with an offset of (0, 3) the corners are (0, 0, 5), (0, 3, 5),
    // (4, 3, 5) and (4, 0, 5); the target's own z is not used.
    return {p, {p.x + upOffset.x, p.y + upOffset.y, z}, {t.x + upOffset.x, t.y + upOffset.y, z}, {t.x, t.y, z}};
}

float DroneAnimation::FlightDuration(const std::vector<Engine::Vector3>& path, float speed) {
    // Written as a negation so that a NaN speed also gives 0. The path in the example above is 3 +
    // 4 + 3 = 10 long and takes 5 s at speed 2.
    if (!(speed > 0.0F)) return 0.0F;
    float length = 0.0F;
    for (std::size_t i = 1; i < path.size(); ++i) length += DistanceXY(path[i - 1], path[i]);
    return std::max(0.0F, length / speed);
}

Engine::Vector3 DroneAnimation::PointAlong(const std::vector<Engine::Vector3>& path, float share) {
    if (path.empty()) return {};
    float length = 0.0F;
    for (std::size_t i = 1; i < path.size(); ++i) length += DistanceXY(path[i - 1], path[i]);
    // A path of no length is already at its end.
    if (!(length > 0.0F)) return path.back();
    // Half of that path leaves 5 units: the first segment uses up 3, and the remaining 2 lie
    // halfway along the second, at (2, 3, 5).
    float left = std::clamp(share, 0.0F, 1.0F) * length;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float segment = DistanceXY(path[i - 1], path[i]);
        // Segments of no length are passed over, as a zero flyUpOffset makes the first one, so k
        // never divides by zero.
        if (left <= segment && segment > 0.0F) {
            const float k = left / segment;
            const auto a = path[i - 1], b = path[i];
            return {a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k, a.z + (b.z - a.z) * k};
        }
        left -= segment;
    }
    // Reached when rounding leaves a little more than the last segment holds.
    return path.back();
}

void DroneAnimation::Fly(Engine::Vector3 target) {
    auto path = FlightPath(Position(), target, flyUpOffset);
    const float duration = FlightDuration(path, flySpeed);
    // Getter and setter are separate closures that outlive this call, so they share the value
    // through a pointer. It is the share of the path from 0 to 1, so the ease changes the pace and
    // not the route.
    auto progress = std::make_shared<float>(0.0F);
    std::weak_ptr<DroneAnimation> weak = SharedFromThis<DroneAnimation>();
    fly = Engine::Motion::Tweens::To<float>([progress] { return *progress; },
                                            [progress, path, weak](float value) {
                                                *progress = value;
                                                if (auto self = weak.lock()) self->SetPosition(PointAlong(path, value));
                                            },
                                            1.0F, duration);
    fly->SetEase(flyEase)->SetUnscaledTime()->SetLink(GetGameObject());
}

// Flies to the target, sets the trigger on arrival and waits while the animation has not
// reported its end.
Engine::Routine DroneAnimation::FlyThen(Engine::Vector3 target, const char* trigger, bool (*waiting)(const DroneAnimation&)) {
    std::weak_ptr<DroneAnimation> weak = SharedFromThis<DroneAnimation>();
    Fly(target);
    auto flying = WhileDrone(weak, Flying);
    co_await flying;
    // A killed flight also ends the wait above, so the trigger is set then too. The lock is taken
    // anew because the drone may have gone meanwhile.
    if (auto self = weak.lock()) self->SetTrigger(trigger);
    auto reporting = WhileDrone(weak, waiting);
    co_await reporting;
}

Engine::Routine DroneAnimation::AnimateDelivery(Engine::Vector3 target) {
    KillFlight();
    // Without the box the wait for unloading would end at once, because it lasts only while hasBox
    // is true.
    if (!hasBox) StartPrepareAnim();
    SetTrigger("start_fly");
    auto flight = FlyThen(target, "unload_package", Loaded);
    co_await std::move(flight);
}

Engine::Routine DroneAnimation::AnimateReturn() {
    std::weak_ptr<DroneAnimation> weak = SharedFromThis<DroneAnimation>();
    KillFlight();
    auto flight = FlyThen(startPoint, "stop_fly", Unloaded);
    co_await std::move(flight);
    // After the wait this may no longer exist, so the rest works through self only.
    auto self = weak.lock();
    if (!self || self->IsDestroyed()) co_return;
    if (self->animator) {
        for (const auto trigger : Triggers) self->animator->ResetTrigger(trigger);
    }
    if (self->sortingChanger) self->sortingChanger->RevertWithChildren();
    self->GetGameObject()->SetActive(false);
}

} // namespace Quarvel::Game
