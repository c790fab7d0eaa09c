#pragma once

#include "engine/motion/AnimatorController.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine::Motion {

class Animator;

// What an animator tells about the state it plays.
struct AnimatorStateInfo {
    std::string Name;
    // Seconds played divided by the length: 1 at the end of the first pass, 2 after the second …
    float NormalizedTime = 0.0f;
    float Length = 0.0f;
    bool Loop = false;

    bool IsName(std::string_view name) const { return Name == name; }
};

// Logic attached to an animator state: called when the state is entered, on every update while
// it plays, and when it is left. Each animator has its own instances.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

// Behaviour types by the names authored data gives them.
class StateBehaviours {
public:
    using Fields = std::map<std::string, std::string>;
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>(const Fields& fields)>;

    static void Register(std::string typeName, Factory factory);
    template <typename T>
    static void Register(std::string typeName) {
        Register(std::move(typeName), [](const Fields&) { return std::make_unique<T>(); });
    }
    static bool IsRegistered(std::string_view typeName);
    // Null (and an error in the log) for a type nobody registered.
    static std::unique_ptr<StateMachineBehaviour> Create(const BehaviourDescription& description);
};

} // namespace Engine::Motion
