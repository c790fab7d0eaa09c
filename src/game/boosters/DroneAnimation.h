#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/motion/Ease.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine::Motion {
class Animator;
class Tween;
} // namespace Engine::Motion

namespace Quarvel::Game {

class SortingLayerChanger;

// The drone on the map: it waits at its start point, flies to a client on real time (the game
// is paused meanwhile), unloads, flies back and lands. The unloading and the landing end when
// the animations report them; without a state machine the drone reports them itself after
// UnloadSeconds and LoadSeconds.
class DroneAnimation : public Engine::Component {
public:
    static constexpr std::array<std::string_view, 5> Triggers{"start_target", "cancel_target", "start_fly", "unload_package", "stop_fly"};

    std::shared_ptr<Engine::Motion::Animator> animator;
    Engine::Vector2 flyUpOffset{0.0F, 0.0F};
    float flySpeed = 1.0F; // world units per second
    Engine::Motion::Ease flyEase = Engine::Motion::Ease::InOutSine;
    std::shared_ptr<SortingLayerChanger> sortingChanger;
    Engine::Vector3 startPoint{};
    float UnloadSeconds = 0.4F;
    float LoadSeconds = 0.4F;

    void StartPrepareAnim();
    void StopPrepareAnim();
    Engine::Routine AnimateDelivery(Engine::Vector3 target);
    Engine::Routine AnimateReturn();
    void OnUnloadComplete() { hasBox = false; }
    void OnLoadComplete() { hasBox = true; }
    // Ends whatever it does and waits at its start point, hidden (a reset of the scene).
    void Stop();

    bool HasBox() const { return hasBox; }
    bool IsFlying() const;
    Engine::Vector3 Position() const;

    // The four corners of a flight from p to t at p's height, and its length in seconds at the
    // given speed (0 for a speed of 0 or below, which cannot fly).
    static std::vector<Engine::Vector3> FlightPath(Engine::Vector3 p, Engine::Vector3 t, Engine::Vector2 upOffset);
    static float FlightDuration(const std::vector<Engine::Vector3>& path, float speed);
    // The point at a share (0..1) of the path's length.
    static Engine::Vector3 PointAlong(const std::vector<Engine::Vector3>& path, float share);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetTrigger(std::string_view name);
    void SetPosition(Engine::Vector3 position);
    void Fly(Engine::Vector3 target);
    void KillFlight();
    Engine::Routine FlyThen(Engine::Vector3 target, const char* trigger, bool (*waiting)(const DroneAnimation&));

    std::shared_ptr<Engine::Motion::Tween> fly;
    bool hasBox = false;
    std::optional<float> unloadIn;
    std::optional<float> loadIn;
};

} // namespace Quarvel::Game
