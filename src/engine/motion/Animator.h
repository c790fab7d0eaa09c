#pragma once

#include "engine/motion/AnimatorController.h"
#include "engine/motion/MotionSystem.h"
#include "engine/motion/StateMachineBehaviour.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Motion {

enum class AnimatorUpdateMode {
    Normal,       // scaled frame time: stands still while the game is paused
    UnscaledTime, // real frame time
};

// Plays an animator controller on its object: parameters, the current state with its clip,
// behaviours and events, and the transitions between states. It enters its default state on its
// first update; disabling and enabling it again starts it over with default parameters.
class Animator : public MotionComponent {
public:
    Animator() = default;
    explicit Animator(AnimatorControllerPtr controller) : _controller(std::move(controller)) {}

    void SetController(AnimatorControllerPtr controller);
    const AnimatorControllerPtr& Controller() const { return _controller; }

    AnimatorUpdateMode UpdateMode = AnimatorUpdateMode::Normal;
    float Speed = 1.0f;
    // Keeps state and parameters through a disable.
    bool KeepStateOnDisable = false;

    // Parameters. Setting or reading one the controller lacks logs a warning and does nothing.
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // Float parameters drive shader-like effects and blends; conditions compare them with
    // Greater and Less.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // A trigger stays set until a transition that tests it is taken or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;

    // Plays a state from a normalized time (0 start, 1 end of the first pass), applied by the
    // next update, which shows the state at that time. Another state is left and entered; the
    // state already playing only moves its time, without leave and enter.
    void Play(std::string_view state, float normalizedTime = 0.0f);
    // The state playing (its default state before the first update).
    AnimatorStateInfo CurrentState() const;
    bool HasState(std::string_view state) const;

    // Advances by seconds (before Speed); the motion system calls it once per frame.
    void Update(float seconds);
    // Back to the start: default parameters, no state until the next update.
    void Rebind();

    void MotionUpdate(float deltaTime, float unscaledDeltaTime) override;

protected:
    // The frame's own update stays; the motion system drives Update(seconds).
    using MotionComponent::Update;
    void OnMotionEnable() override;
    void OnMotionDisable() override;

private:
    struct Value {
        AnimatorParameterType Type;
        int Int = 0;
        bool Bool = false;
        float Float = 0.0f;
    };
    struct Pending {
        std::string State;
        float NormalizedTime;
    };

    Value* FindValue(std::string_view name, AnimatorParameterType type, const char* operation);
    const Value* FindValue(std::string_view name, AnimatorParameterType type, const char* operation) const;
    const AnimatorState* DefaultState() const;
    std::vector<std::unique_ptr<StateMachineBehaviour>>& BehavioursOf(const AnimatorState& state);
    void Enter(const AnimatorState& state, double time);
    void Leave();
    void Advance(double seconds);
    const AnimatorTransition* FindTransition(double prevNormalized, double normalized) const;
    bool ConditionsHold(const AnimatorTransition& transition) const;
    AnimatorStateInfo Info(const AnimatorState& state, double time) const;
    void Apply(const AnimatorState& state, double prev, double time);

    AnimatorControllerPtr _controller;
    std::map<std::string, Value, std::less<>> _values;
    std::map<std::string, std::vector<std::unique_ptr<StateMachineBehaviour>>, std::less<>> _behaviours;
    const AnimatorState* _state = nullptr;
    double _time = 0.0;
    std::optional<Pending> _pending;
    bool _bound = false;
    bool _wasDisabled = false;
};

} // namespace Engine::Motion
