#pragma once

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/motion/Tween.h"

#include <memory>
#include <vector>

namespace Engine::Motion {

// A component the motion system advances once per frame in the animation step (animators,
// single clips, skeletons, particles) while it is active and enabled.
class MotionComponent : public Component {
public:
    // Advances by the frame's scaled and unscaled seconds; each component picks its own.
    virtual void MotionUpdate(float deltaTime, float unscaledDeltaTime) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnMotionEnable() {}
    virtual void OnMotionDisable() {}

private:
    friend class MotionSystem;
    bool _registered = false;
};

// Plays every tween and motion component of the running application: one step in the frame's
// animation phase, made on first use and dropped with the application.
class MotionSystem {
public:
    static MotionSystem& Instance();
    static bool Exists();

    explicit MotionSystem(Application& application);
    ~MotionSystem();
    MotionSystem(const MotionSystem&) = delete;
    MotionSystem& operator=(const MotionSystem&) = delete;

    void Add(const TweenPtr& tween);
    void Register(const std::shared_ptr<MotionComponent>& component);

    // Kills the playing tweens linked to the object; returns how many.
    int KillTweens(const Object* link, bool complete = false);
    int KillAllTweens(bool complete = false);
    // Active tweens played by the system itself (not those inside sequences).
    std::size_t TweenCount() const;
    bool IsTweening(const Object* link) const;

    // One frame: tweens first, then motion components, each in the order they were added.
    void Step();

private:
    Application* _application;
    Application::SystemId _system = 0;
    std::vector<TweenPtr> _tweens;
    std::vector<std::weak_ptr<MotionComponent>> _components;
};

} // namespace Engine::Motion
