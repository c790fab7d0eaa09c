/*
 * Drives tweens and motion components from a single step registered with the application's
 * animation phase. Add and OnEnable fill two lists; Step walks copies of them, then prunes the
 * originals. Killing a tween leaves it listed until that pruning, so the counting and killing
 * methods filter on IsActive and IsNested. The instance is created on demand and released by an
 * application reset hook.
 */
#include "engine/motion/MotionSystem.h"

#include "engine/Time.h"

#include <algorithm>

namespace Engine::Motion {

namespace {
std::unique_ptr<MotionSystem>& Current() {
    static std::unique_ptr<MotionSystem> current;
    return current;
}
} // namespace

MotionSystem& MotionSystem::Instance() {
    // The static initialiser adds the hook once, although the instance it resets may be created
    // again after each reset.
    static const bool hooked = [] {
        Application::AddResetHook([] { Current().reset(); });
        return true;
    }();
    (void)hooked;
    auto& current = Current();
    if (!current) current = std::make_unique<MotionSystem>(Application::Instance());
    return *current;
}

bool MotionSystem::Exists() { return Current() != nullptr; }

MotionSystem::MotionSystem(Application& application) : _application(&application) {
    _system = application.AddSystem(FramePhase::Animation, [this] { Step(); });
}

// The registered step captures this, so leaving it in a live application would call into a
// destroyed object.
MotionSystem::~MotionSystem() {
    // After a shutdown the application is gone already; a live one drops the step.
    if (Application::Exists() && &Application::Instance() == _application) _application->RemoveSystem(_system);
}

void MotionSystem::Add(const TweenPtr& tween) {
    if (tween) _tweens.push_back(tween);
}

// The flag keeps a component that is disabled and enabled again from being listed, and so
// advanced, twice per frame. Disabling doesn't unlist it; Step skips it meanwhile.
void MotionSystem::Register(const std::shared_ptr<MotionComponent>& component) {
    if (!component || component->_registered) return;
    component->_registered = true;
    _components.push_back(component);
}

int MotionSystem::KillTweens(const Object* link, bool complete) {
    int killed = 0;
    // Iterating over a copy stays valid even if a callback run by Kill adds a tween and
    // reallocates _tweens.
    const auto snapshot = _tweens;
    for (const auto& tween : snapshot) {
        if (tween->IsActive() && !tween->IsNested() && tween->Link() == link) {
            tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

int MotionSystem::KillAllTweens(bool complete) {
    int killed = 0;
    const auto snapshot = _tweens;
    for (const auto& tween : snapshot) {
        if (tween->IsActive() && !tween->IsNested()) {
            tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

std::size_t MotionSystem::TweenCount() const {
    return static_cast<std::size_t>(std::count_if(_tweens.begin(), _tweens.end(), [](const TweenPtr& t) { return t->IsActive() && !t->IsNested(); }));
}

bool MotionSystem::IsTweening(const Object* link) const {
    return std::any_of(_tweens.begin(), _tweens.end(), [&](const TweenPtr& t) { return t->IsActive() && !t->IsNested() && t->Link() == link; });
}

void MotionSystem::Step() {
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();

    // Tweens made by callbacks during this step start on the next frame.
    const auto tweens = _tweens;
    for (const auto& tween : tweens) {
        if (!tween->IsActive() || tween->IsNested()) continue;
        if (tween->LinkDestroyed()) {
            tween->Kill();
            continue;
        }
        if (!tween->IsPlaying()) continue;
        tween->MoveTo(tween->Elapsed() + (tween->IsUnscaled() ? unscaled : scaled), true);
    }
    // Paused tweens stay listed because only inactive or nested ones are dropped here.
    std::erase_if(_tweens, [](const TweenPtr& t) { return !t->IsActive() || t->IsNested(); });

    const auto components = _components;
    for (const auto& weak : components) {
        const auto component = weak.lock();
        if (component && !component->IsDestroyed() && component->IsActiveAndEnabled()) component->MotionUpdate(scaled, unscaled);
    }
    // The list holds weak pointers, so it doesn't keep components alive; expired entries go here
    // together with destroyed ones.
    std::erase_if(_components, [](const std::weak_ptr<MotionComponent>& weak) {
        const auto component = weak.lock();
        if (component && !component->IsDestroyed()) return false;
        if (component) component->_registered = false;
        return true;
    });
}

void MotionComponent::OnEnable() {
    MotionSystem::Instance().Register(SharedFromThis<MotionComponent>());
    OnMotionEnable();
}

void MotionComponent::OnDisable() { OnMotionDisable(); }

} // namespace Engine::Motion
