#include "game/views/AnimationHelpers.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/iso/IsoSprite.h"
#include "engine/motion/Animator.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Skeleton.h"

#include <charconv>

namespace Quarvel::Game {

namespace {

using Fields = Engine::Motion::StateBehaviours::Fields;

std::string Text(const Fields& fields, const char* name, std::string fallback) {
    const auto it = fields.find(name);
    return it == fields.end() ? fallback : it->second;
}
bool Flag(const Fields& fields, const char* name, bool fallback) {
    const auto it = fields.find(name);
    return it == fields.end() ? fallback : (it->second == "true" || it->second == "True" || it->second == "1");
}
float Number(const Fields& fields, const char* name, float fallback) {
    const auto it = fields.find(name);
    if (it == fields.end()) return fallback;
    float value = fallback;
    const auto& s = it->second;
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}

} // namespace

void SkeletonStateAnimation::Find(Engine::Motion::Animator& animator) {
    initialized = true;
    auto* root = animator.GetGameObject();
    if (!skeletonPath.empty()) {
        if (auto child = root->Find(skeletonPath)) skeleton = child->GetComponent<Engine::Motion::SkeletonAnimation>();
        else Engine::Log::Warning("Target object doesn't found! Path: {0}", skeletonPath);
    }
    if (!skeleton) skeleton = root->GetComponentInChildren<Engine::Motion::SkeletonAnimation>(true);
    if (skeleton) unscaledTime = skeleton->UnscaledTime;
}

void SkeletonStateAnimation::OnStateEnter(Engine::Motion::Animator& animator, const Engine::Motion::AnimatorStateInfo& /*state*/) {
    if (!initialized) Find(animator);
    if (!loop && !endTrigger.empty()) animator.ResetTrigger(endTrigger);
    if (!skeleton) {
        Engine::Log::Warning("SkeletonStateAnimation.OnStateEnter() no skeletal animation below {0}", animator.GetGameObject()->Name());
        exitTime = 1.0F;
        return;
    }
    auto& tracks = skeleton->State();
    if (animationClip.empty()) {
        tracks.SetEmptyAnimation(track, 0.2F);
        return;
    }
    t = 0.0F;
    Engine::Motion::TrackEntryPtr entry;
    if (auto current = tracks.GetCurrent(track); current && !current->IsEmptyAnimation()) {
        entry = tracks.SetAnimation(track, animationClip, loop);
    } else {
        tracks.SetEmptyAnimation(track, 0.0F);
        entry = tracks.AddAnimation(track, animationClip, loop, 0.0F);
    }
    // A missing clip or a time scale that never ends it: the state moves on after a second.
    if (!entry || !(timeScale > 0.0F)) {
        Engine::Log::Warning("SkeletonStateAnimation.OnStateEnter() cannot play '{0}' at time scale {1}", animationClip, timeScale);
        exitTime = 1.0F;
        return;
    }
    entry->TimeScale = timeScale;
    exitTime = entry->Duration() / timeScale;
}

void SkeletonStateAnimation::OnStateUpdate(Engine::Motion::Animator& animator, const Engine::Motion::AnimatorStateInfo& /*state*/) {
    if (loop) return;
    t += unscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
    if (t >= exitTime && !endTrigger.empty()) animator.SetTrigger(endTrigger);
}

void ChildEnabler::SetSkeletonShown(Engine::Motion::Animator& animator, bool shown) const {
    auto skeleton = animator.GetGameObject()->GetComponentInChildren<Engine::Motion::SkeletonAnimation>(true);
    if (!skeleton) return;
    if (auto sprite = skeleton->GetComponent<Engine::Iso::IsoSprite>()) sprite->SetEnabled(shown);
    else skeleton->SetEnabled(shown);
}

void ChildEnabler::OnStateEnter(Engine::Motion::Animator& animator, const Engine::Motion::AnimatorStateInfo& /*state*/) {
    auto child = animator.GetGameObject()->Find(path);
    if (child) child->SetActive(enable);
    else Engine::Log::Warning("ChildEnabler error: {0} is missing child named {1}", animator.GetGameObject()->Name(), path);
    if (hideSkeleton) SetSkeletonShown(animator, false);
}

void ChildEnabler::OnStateExit(Engine::Motion::Animator& animator, const Engine::Motion::AnimatorStateInfo& /*state*/) {
    if (!saveStateAfterExit) {
        if (auto child = animator.GetGameObject()->Find(path)) child->SetActive(!enable);
    }
    if (hideSkeleton) SetSkeletonShown(animator, true);
}

void SkeletonEventListener::Start() {
    skeleton = GetGameObject()->GetComponent<Engine::Motion::SkeletonAnimation>();
    if (skeleton) skeleton->State().Event.Add({this, &SkeletonEventListener::OnEvent});
}

void SkeletonEventListener::OnDisable() {
    if (skeleton) skeleton->State().Event.Remove({this, &SkeletonEventListener::OnEvent});
}

void SkeletonEventListener::OnEvent(Engine::Motion::TrackEntry& /*entry*/, const Engine::Motion::SkeletonEvent& event) {
    for (const auto& entry : events)
        if (entry.eventName == event.Name && entry.action) entry.action();
}

void ParticleSystemLooper::Awake() {
    fx = GetComponent<Engine::Motion::ParticleSystem>();
    modules = GetGameObject()->GetComponentsInChildren<Engine::Motion::ParticleSystem>(true);
}

void ParticleSystemLooper::SetLoop(bool value) {
    for (const auto& system : modules) system->Main.Loop = value;
}

void RegisterViewBehaviours() {
    using Engine::Motion::StateBehaviours;
    if (!StateBehaviours::IsRegistered("SkeletonStateAnimation")) {
        StateBehaviours::Register("SkeletonStateAnimation", [](const Fields& fields) {
            auto behaviour = std::make_unique<SkeletonStateAnimation>();
            behaviour->skeletonPath = Text(fields, "skeletonPath", "");
            behaviour->animationClip = Text(fields, "animationClip", "");
            behaviour->track = static_cast<int>(Number(fields, "track", 0.0F));
            behaviour->endTrigger = Text(fields, "endTrigger", SkeletonStateAnimation::DefaultEndTrigger);
            behaviour->loop = Flag(fields, "loop", false);
            behaviour->timeScale = Number(fields, "timeScale", 1.0F);
            return behaviour;
        });
    }
    if (!StateBehaviours::IsRegistered("ChildEnabler")) {
        StateBehaviours::Register("ChildEnabler", [](const Fields& fields) {
            auto behaviour = std::make_unique<ChildEnabler>();
            behaviour->path = Text(fields, "path", "");
            behaviour->enable = Flag(fields, "enable", true);
            behaviour->hideSkeleton = Flag(fields, "hideSkeleton", false);
            behaviour->saveStateAfterExit = Flag(fields, "saveStateAfterExit", false);
            return behaviour;
        });
    }
}

} // namespace Quarvel::Game
