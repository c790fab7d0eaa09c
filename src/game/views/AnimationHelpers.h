#pragma once

#include "engine/Component.h"
#include "engine/motion/StateMachineBehaviour.h"

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Motion {
class ParticleSystem;
class SkeletonAnimation;
class TrackEntry;
struct SkeletonEvent;
} // namespace Engine::Motion

namespace Quarvel::Game {

// Plays a skeletal clip while its state is active; a clip that does not loop sets EndTrigger
// once it has played, so the state machine can move on.
class SkeletonStateAnimation final : public Engine::Motion::StateMachineBehaviour {
public:
    static constexpr const char* DefaultEndTrigger = "skeleton_end";

    std::string skeletonPath;
    std::string animationClip;
    int track = 0;
    std::string endTrigger = DefaultEndTrigger;
    bool loop = false;
    float timeScale = 1.0F;

    void OnStateEnter(Engine::Motion::Animator& animator, const Engine::Motion::AnimatorStateInfo& state) override;
    void OnStateUpdate(Engine::Motion::Animator& animator, const Engine::Motion::AnimatorStateInfo& state) override;
    float ExitTime() const { return exitTime; }

private:
    void Find(Engine::Motion::Animator& animator);

    std::shared_ptr<Engine::Motion::SkeletonAnimation> skeleton;
    float exitTime = std::numeric_limits<float>::infinity();
    float t = 0.0F;
    bool initialized = false;
    bool unscaledTime = false;
};

// Shows (or hides) a child while its state is active.
class ChildEnabler final : public Engine::Motion::StateMachineBehaviour {
public:
    std::string path;
    bool enable = true;
    bool hideSkeleton = false;
    bool saveStateAfterExit = false;

    void OnStateEnter(Engine::Motion::Animator& animator, const Engine::Motion::AnimatorStateInfo& state) override;
    void OnStateExit(Engine::Motion::Animator& animator, const Engine::Motion::AnimatorStateInfo& state) override;

private:
    void SetSkeletonShown(Engine::Motion::Animator& animator, bool shown) const;
};

// Runs authored actions on the named events of its object's skeletal animation.
class SkeletonEventListener : public Engine::Component {
public:
    struct Entry {
        std::string eventName;
        std::function<void()> action;
    };
    std::vector<Entry> events;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void OnEvent(Engine::Motion::TrackEntry& entry, const Engine::Motion::SkeletonEvent& event);

    std::shared_ptr<Engine::Motion::SkeletonAnimation> skeleton;
};

// Switches looping on every particle system below it at once (the station hints).
class ParticleSystemLooper : public Engine::Component {
public:
    const std::shared_ptr<Engine::Motion::ParticleSystem>& Fx() const { return fx; }
    void SetLoop(bool value);

protected:
    void Awake() override;

private:
    std::shared_ptr<Engine::Motion::ParticleSystem> fx;
    std::vector<std::shared_ptr<Engine::Motion::ParticleSystem>> modules;
};

// Makes the helpers known to authored state machines by their names.
void RegisterViewBehaviours();

} // namespace Quarvel::Game
