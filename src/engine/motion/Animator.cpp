/*
 * Runs a state machine that plays one clip at a time on the animator's object. Each update either
 * starts a state or advances the current one, in the order clip and events, state behaviours, then
 * at most one transition. The controller is only read; parameter values, behaviour instances, the
 * current state and a queued Play belong to the animator and are reset by Rebind. Event receivers
 * and behaviours can call back into the animator, so the code checks after such calls whether its
 * state is still the current one.
 */
#include "engine/motion/Animator.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine::Motion {

namespace {
// Created on first call, so registrations made during static initialization find the map ready.
std::map<std::string, StateBehaviours::Factory, std::less<>>& Factories() {
    static std::map<std::string, StateBehaviours::Factory, std::less<>> factories;
    return factories;
}

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Int:
        return "int";
    case AnimatorParameterType::Bool:
        return "bool";
    case AnimatorParameterType::Trigger:
        return "trigger";
    case AnimatorParameterType::Float:
        return "float";
    }
    return "?";
}
} // namespace

// ---- controller and behaviour registry ----

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    const auto it = std::find_if(States.begin(), States.end(), [&](const AnimatorState& s) { return s.Name == name; });
    return it == States.end() ? nullptr : &*it;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
    const auto it = std::find_if(Parameters.begin(), Parameters.end(), [&](const AnimatorParameter& p) { return p.Name == name; });
    return it == Parameters.end() ? nullptr : &*it;
}

void StateBehaviours::Register(std::string typeName, Factory factory) { Factories()[std::move(typeName)] = std::move(factory); }

bool StateBehaviours::IsRegistered(std::string_view typeName) { return Factories().find(typeName) != Factories().end(); }

// An unknown type is logged and gives null, which BehavioursOf leaves out, so the state still
// works with its other behaviours.
std::unique_ptr<StateMachineBehaviour> StateBehaviours::Create(const BehaviourDescription& description) {
    const auto it = Factories().find(description.TypeName);
    if (it == Factories().end()) {
        Log::Error("StateBehaviours.Create() Error: unknown behaviour type '{}'", description.TypeName);
        return nullptr;
    }
    return it->second(description.Fields);
}

// ---- animator ----

void Animator::SetController(AnimatorControllerPtr controller) {
    _controller = std::move(controller);
    Rebind();
}

// Returns to the state before the first update: default parameter values, no current state and no
// queued Play. Behaviours are dropped without OnStateExit. The next update enters the default
// state.
void Animator::Rebind() {
    _values.clear();
    _behaviours.clear();
    _state = nullptr;
    _time = 0.0;
    _pending.reset();
    _bound = true;
    if (!_controller) return;
    for (const auto& parameter : _controller->Parameters)
        _values[parameter.Name] = Value{parameter.Type, parameter.DefaultInt, parameter.DefaultBool, parameter.DefaultFloat};
}

Animator::Value* Animator::FindValue(std::string_view name, AnimatorParameterType type, const char* operation) {
    // as_const picks the const overload; without it this function would call itself.
    return const_cast<Value*>(std::as_const(*this).FindValue(name, type, operation));
}

// Binds on first use, so parameters can be set before the first update. A parameter of another
// type is treated like a missing one: it logs a warning, setters do nothing and getters return
// zero or false.
const Animator::Value* Animator::FindValue(std::string_view name, AnimatorParameterType type, const char* operation) const {
    if (!_bound) const_cast<Animator*>(this)->Rebind();
    const auto it = _values.find(name);
    if (it == _values.end() || it->second.Type != type) {
        Log::Warning("Animator.{}() Warning: no {} parameter '{}' on '{}'", operation, TypeName(type), name,
                     GetGameObject() ? GetGameObject()->Name() : Name());
        return nullptr;
    }
    return &it->second;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (auto* v = FindValue(name, AnimatorParameterType::Int, "SetInteger")) v->Int = value;
}

int Animator::GetInteger(std::string_view name) const {
    const auto* v = FindValue(name, AnimatorParameterType::Int, "GetInteger");
    return v ? v->Int : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (auto* v = FindValue(name, AnimatorParameterType::Bool, "SetBool")) v->Bool = value;
}

bool Animator::GetBool(std::string_view name) const {
    const auto* v = FindValue(name, AnimatorParameterType::Bool, "GetBool");
    return v && v->Bool;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (auto* v = FindValue(name, AnimatorParameterType::Float, "SetFloat")) v->Float = value;
}

float Animator::GetFloat(std::string_view name) const {
    const auto* v = FindValue(name, AnimatorParameterType::Float, "GetFloat");
    return v ? v->Float : 0.0f;
}

// The trigger stays raised until a transition that names it is taken, ResetTrigger lowers it, or
// Rebind restores the default.
void Animator::SetTrigger(std::string_view name) {
    if (auto* v = FindValue(name, AnimatorParameterType::Trigger, "SetTrigger")) v->Bool = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto* v = FindValue(name, AnimatorParameterType::Trigger, "ResetTrigger")) v->Bool = false;
}

bool Animator::HasParameter(std::string_view name) const { return _controller && _controller->FindParameter(name); }

bool Animator::HasState(std::string_view state) const { return _controller && _controller->FindState(state); }

// Only queues the change; the next update carries it out, and a second call before then replaces
// the first. The time is a fraction of the state's length, so 0.5 in a state of 2 seconds starts
// at 1 second.
void Animator::Play(std::string_view state, float normalizedTime) {
    if (!HasState(state)) {
        Log::Warning("Animator.Play() Warning: no state '{}' on '{}'", state, GetGameObject() ? GetGameObject()->Name() : Name());
        return;
    }
    // Binding has to come first, since a Rebind during the next update would discard the queued
    // state.
    if (!_bound) Rebind();
    _pending = Pending{std::string(state), normalizedTime};
}

// A default name that matches no state falls back to the first state, as does an empty one.
const AnimatorState* Animator::DefaultState() const {
    if (!_controller || _controller->States.empty()) return nullptr;
    if (!_controller->DefaultState.empty()) {
        if (const auto* state = _controller->FindState(_controller->DefaultState)) return state;
    }
    return &_controller->States.front();
}

// The time is not wrapped for loops: 5 seconds into a state of 2 seconds gives 2.5, halfway
// through the third pass.
AnimatorStateInfo Animator::Info(const AnimatorState& state, double time) const {
    return {state.Name, static_cast<float>(time / state.Length()), state.Length(), state.Loop()};
}

// Before the first update this reports the default state at time 0, although it has not been
// entered yet. A queued Play does not show here until it is carried out.
AnimatorStateInfo Animator::CurrentState() const {
    if (_state) return Info(*_state, _time);
    if (const auto* state = DefaultState()) return Info(*state, 0.0);
    return {};
}

// Instances are made on a state's first visit and reused on later ones, so whatever a behaviour
// remembers lasts until Rebind.
std::vector<std::unique_ptr<StateMachineBehaviour>>& Animator::BehavioursOf(const AnimatorState& state) {
    auto it = _behaviours.find(state.Name);
    if (it == _behaviours.end()) {
        std::vector<std::unique_ptr<StateMachineBehaviour>> made;
        for (const auto& description : state.Behaviours) {
            if (auto behaviour = StateBehaviours::Create(description)) made.push_back(std::move(behaviour));
        }
        it = _behaviours.emplace(state.Name, std::move(made)).first;
    }
    return it->second;
}

// A state without a clip writes nothing, but its time still runs and its transitions still work.
void Animator::Apply(const AnimatorState& state, double prev, double time) {
    if (state.Clip && GetGameObject()) PlayClipSpan(*state.Clip, *GetGameObject(), prev, time);
}

// State and time are set before the behaviours run, so CurrentState() already reports the new
// state to them.
void Animator::Enter(const AnimatorState& state, double time) {
    _state = &state;
    _time = time;
    const auto keepAlive = shared_from_this();
    for (auto& behaviour : BehavioursOf(state)) {
        behaviour->OnStateEnter(*this, Info(state, _time));
        // A behaviour may rebind or destroy the animator, after which neither the state nor the
        // list being looped over may be used.
        if (_state != &state || IsDestroyed()) return;
    }
    // A start at 0 passes -1 as the previous time, which marks a fresh start and lets events at
    // time 0 fire. A later start passes an empty span, so events before that point are not sent.
    Apply(state, time > 0.0 ? time : -1.0, time);
}

// Behaviours get their exit call while the old state and its final time are still current. Without
// a state, as on a first Play, nothing happens.
void Animator::Leave() {
    if (!_state) return;
    const AnimatorState& state = *_state;
    for (auto& behaviour : BehavioursOf(state)) behaviour->OnStateExit(*this, Info(state, _time));
    _state = nullptr;
}

// All conditions must hold, so a transition without any passes, and one naming an unknown
// parameter fails. Triggers are only read here; Advance lowers them once the transition is chosen.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const auto& condition : transition.Conditions) {
        const auto it = _values.find(condition.Parameter);
        if (it == _values.end()) return false;
        const Value& v = it->second;
        bool holds = false;
        switch (condition.Mode) {
        case ConditionMode::If:
            holds = v.Bool;
            break;
        case ConditionMode::IfNot:
            holds = !v.Bool;
            break;
        case ConditionMode::Greater:
            // Both comparisons are strict: with a threshold of 3, a float of 3.5 passes but an
            // integer of 3 does not.
            holds = v.Type == AnimatorParameterType::Float ? v.Float > static_cast<float>(condition.Threshold) : v.Int > condition.Threshold;
            break;
        case ConditionMode::Less:
            holds = v.Type == AnimatorParameterType::Float ? v.Float < static_cast<float>(condition.Threshold) : v.Int < condition.Threshold;
            break;
        case ConditionMode::Equals:
            holds = v.Int == condition.Threshold;
            break;
        case ConditionMode::NotEqual:
            holds = v.Int != condition.Threshold;
            break;
        }
        if (!holds) return false;
    }
    return true;
}

const AnimatorTransition* Animator::FindTransition(double prevNormalized, double normalized) const {
    const auto exitReached = [&](const AnimatorTransition& t) {
        if (!t.HasExitTime) return true;
        // Here the condition stays true once the point is reached, so the transition can wait for
        // its other conditions.
        if (!_state->Loop() || t.ExitTime >= 1.0f) return normalized >= t.ExitTime;
        // Once per pass, at the exit time's point of the pass.
        return std::floor(normalized - t.ExitTime) > std::floor(prevNormalized - t.ExitTime) || (prevNormalized < 0.0 && normalized >= t.ExitTime);
    };
    // The first pass tries transitions from any state and the second those of the current state,
    // so the former win wherever they stand in the list. Within a pass the controller's order
    // decides.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : _controller->Transitions) {
            const bool fromAny = t.From.empty();
            if (pass == 0 ? !fromAny : (fromAny || t.From != _state->Name)) continue;
            if (fromAny && !t.CanTransitionToSelf && t.To == _state->Name) continue;
            // Dropping transitions to unknown states here lets Advance use the target without a
            // null check.
            if (!_controller->FindState(t.To)) continue;
            if (exitReached(t) && ConditionsHold(t)) return &t;
        }
    }
    return nullptr;
}

void Animator::Advance(double seconds) {
    const auto keepAlive = shared_from_this();
    if (!_bound) Rebind();
    if (!_controller) return;
    if (_pending) {
        // The queue is emptied before any behaviour runs, so a Play made from an exit or enter
        // call survives for the next update.
        const Pending pending = *std::exchange(_pending, std::nullopt);
        // The target exists: Play checked the name, and changing the controller clears the queue.
        const AnimatorState* target = _controller->FindState(pending.State);
        const double time = static_cast<double>(pending.NormalizedTime) * target->Length();
        // Playing the current state again only moves its time; no exit or enter call is made.
        if (target == _state) {
            _time = time;
            Apply(*target, time, time);
        } else {
            Leave();
            Enter(*target, time);
        }
        // The update that starts a state shows it at its start time.
        return;
    }
    if (!_state) {
        const AnimatorState* first = DefaultState();
        if (!first) return;
        Enter(*first, 0.0);
        return;
    }

    const AnimatorState& state = *_state;
    const double prev = _time;
    // Both speeds multiply: 0.1 seconds at animator speed 2 and state speed 0.5 adds 0.1.
    _time += seconds * Speed * state.Speed;
    Apply(state, prev, _time);
    // An event receiver may have rebound or destroyed the animator while the clip was applied.
    if (_state != &state || IsDestroyed()) return;
    for (auto& behaviour : BehavioursOf(state)) {
        behaviour->OnStateUpdate(*this, Info(state, _time));
        if (_state != &state || IsDestroyed()) return;
    }

    // Transitions are checked last, so parameters set by events or behaviours in this update
    // already count.
    const AnimatorTransition* transition = FindTransition(prev / state.Length(), _time / state.Length());
    if (!transition) return;
    // Only the triggers of the transition taken are lowered, and before Leave and Enter, so one
    // raised again by a behaviour there is kept.
    for (const auto& condition : transition->Conditions) {
        if (auto it = _values.find(condition.Parameter); it != _values.end() && it->second.Type == AnimatorParameterType::Trigger)
            it->second.Bool = false;
    }
    const AnimatorState* next = _controller->FindState(transition->To);
    Leave();
    // The new state starts at 0; time beyond the exit point is not carried over.
    Enter(*next, 0.0);
}

// Negative steps count as 0, which still samples the clip and checks transitions.
void Animator::Update(float seconds) { Advance(std::max(0.0f, seconds)); }

void Animator::MotionUpdate(float deltaTime, float unscaledDeltaTime) {
    Update(UpdateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDeltaTime : deltaTime);
}

// The first enable does not rebind, so parameters and a Play set beforehand are kept. Later ones
// start afresh unless KeepStateOnDisable is set.
void Animator::OnMotionEnable() {
    if (_wasDisabled && !KeepStateOnDisable) Rebind();
    _wasDisabled = false;
}

void Animator::OnMotionDisable() { _wasDisabled = true; }

} // namespace Engine::Motion
