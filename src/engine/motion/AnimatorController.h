#pragma once

#include "engine/motion/AnimationClip.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Motion {

enum class AnimatorParameterType { Int, Bool, Trigger };

struct AnimatorParameter {
    std::string Name;
    AnimatorParameterType Type = AnimatorParameterType::Bool;
    int DefaultInt = 0;
    bool DefaultBool = false;
};

enum class ConditionMode {
    If,       // bool or trigger set
    IfNot,    // bool not set
    Greater,  // int above the threshold
    Less,     // int below the threshold
    Equals,   // int equal to the threshold
    NotEqual, // int not equal to the threshold
};

struct AnimatorCondition {
    ConditionMode Mode = ConditionMode::If;
    std::string Parameter;
    int Threshold = 0;
};

// A state behaviour made by its registered type name, with the authored values of its fields.
struct BehaviourDescription {
    std::string TypeName;
    std::map<std::string, std::string> Fields;
};

struct AnimatorState {
    std::string Name;
    // The state's clip; a state without one lasts one second and loops.
    AnimationClipPtr Clip;
    float Speed = 1.0f;
    std::vector<BehaviourDescription> Behaviours;

    float Length() const { return Clip && Clip->Length > 0.0f ? Clip->Length : 1.0f; }
    bool Loop() const { return !Clip || Clip->Loop; }
};

// A transition from one state (an empty From: from any state) to another. It is taken when all
// conditions hold and, with an exit time, once the state's normalized time reaches it (for a
// looping state and an exit time below 1: at that point of every pass).
struct AnimatorTransition {
    std::string From;
    std::string To;
    std::vector<AnimatorCondition> Conditions;
    bool HasExitTime = false;
    float ExitTime = 1.0f;
    // Only for transitions from any state: whether it may re-enter the state already playing.
    bool CanTransitionToSelf = false;
};

// The authored graph of an animator: parameters, states and transitions, shared by every
// animator that plays it. Transitions from any state are checked before the state's own, each
// group in the order given; one transition at most is taken per update.
struct AnimatorController {
    std::string Name;
    std::vector<AnimatorParameter> Parameters;
    std::vector<AnimatorState> States;
    std::vector<AnimatorTransition> Transitions;
    // The state entered first; empty: the first state.
    std::string DefaultState;

    const AnimatorState* FindState(std::string_view name) const;
    const AnimatorParameter* FindParameter(std::string_view name) const;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

} // namespace Engine::Motion
