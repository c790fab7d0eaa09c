#include "engine/Application.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/WorkerPool.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace Engine {

namespace {
std::unique_ptr<Application>& Current() {
    static std::unique_ptr<Application> current;
    return current;
}
std::vector<std::function<void()>>& ResetHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
double SteadySeconds() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }
} // namespace

Application& Application::Instance() {
    auto& current = Current();
    if (!current) current = std::make_unique<Application>();
    return *current;
}

bool Application::Exists() { return Current() != nullptr; }

void Application::Shutdown() {
    auto& current = Current();
    if (current) {
        // A data-file write queued or running must end before what it goes back to does; its
        // continuation runs with the scene still there. Objects ending may ask for more.
        current->Settle();
        current->_routines.Clear();
        current->_scenes->DestroyAll();
        current->DestroyPending();
        current->Settle();
        current->_components.clear();
        current.reset();
    }
    for (auto& hook : ResetHooks()) hook();
}

void Application::AddResetHook(std::function<void()> hook) { ResetHooks().push_back(std::move(hook)); }

Application::Application() : _scenes(std::make_unique<SceneManager>()), _clock(std::make_shared<SystemClock>()) {}

Application::~Application() {
    // Workers may still hold the queue; what they post from now on is dropped.
    _mainThread->Close();
}

void Application::Settle() {
    // A write on a worker posts its continuation here, which may start the next write of that
    // file on a worker: rounds of both until neither has anything left. Work that keeps posting
    // itself must not hold the exit forever.
    constexpr int MaxRounds = 10000;
    for (int round = 0; round < MaxRounds; ++round) {
        WorkerPool::WaitSharedIdle();
        if (_mainThread->Drain() == 0) return;
    }
    Log::Warning("Application.Shutdown() work keeps coming after {} rounds; what is left is dropped", MaxRounds);
}

void Application::SetClock(std::shared_ptr<IClock> clock) { _clock = clock ? std::move(clock) : std::make_shared<SystemClock>(); }

Application::SystemId Application::AddSystem(FramePhase phase, std::function<void()> step) {
    const SystemId id = _nextSystem++;
    _systems[static_cast<std::size_t>(phase)].push_back({id, std::make_unique<std::function<void()>>(std::move(step)), false});
    return id;
}

void Application::RemoveSystem(SystemId id) {
    for (auto& list : _systems) {
        if (_phaseWalks == 0) {
            std::erase_if(list, [&](const System& s) { return s.Id == id; });
            continue;
        }
        // A step may remove itself or another while a phase runs: it is dropped afterwards.
        for (auto& system : list) {
            if (system.Id != id) continue;
            system.Removed = true;
            _systemsRemoved = true;
        }
    }
}

void Application::RunPhase(FramePhase phase) {
    // Walked in place, by index, without a copy: a step added meanwhile runs from the next
    // frame on; each step lives on its own, so a list that grows never moves a running one.
    auto& steps = _systems[static_cast<std::size_t>(phase)];
    const std::size_t count = steps.size();
    ++_phaseWalks;
    struct WalkEnd {
        Application& App;
        ~WalkEnd() {
            if (--App._phaseWalks > 0 || !App._systemsRemoved) return;
            App._systemsRemoved = false;
            for (auto& list : App._systems) std::erase_if(list, [](const System& s) { return s.Removed; });
        }
    } end{*this};
    for (std::size_t i = 0; i < count && i < steps.size(); ++i) {
        if (steps[i].Removed) continue;
        const std::function<void()>& step = *steps[i].Step;
        step();
    }
}

void Application::Frame() {
    // Input and focus.
    _mainThread->Drain();
    RunPhase(FramePhase::Input);
    ApplyFocus();

    // Time.
    float delta = 0.0f;
    if (_nextDelta) {
        delta = *std::exchange(_nextDelta, std::nullopt);
    } else if (_fixedDelta) {
        delta = *_fixedDelta;
    } else {
        const double now = SteadySeconds();
        delta = _lastFrameTime ? static_cast<float>(now - *_lastFrameTime) : 0.0f;
        // A stalled window (dragged, suspended, stopped in a debugger) must not hand one huge
        // step to every timer and routine.
        delta = std::clamp(delta, 0.0f, MaximumDeltaTime);
        _lastFrameTime = now;
    }
    _time.Advance(delta);
    if (auto* fake = dynamic_cast<FakeClock*>(_clock.get()); fake && fake->FollowFrames) fake->AdvanceSeconds(delta);
    RunPhase(FramePhase::Time);

    UpdateComponents(false);
    RunPhase(FramePhase::Update);
    RunPhase(FramePhase::Tickables);
    _routines.Tick(_time.FrameCount);
    RunPhase(FramePhase::Routines);
    UpdateComponents(true);
    RunPhase(FramePhase::LateUpdate);
    RunPhase(FramePhase::Animation);
    DestroyPending();
    RunPhase(FramePhase::Destroy);
    _scenes->Advance();
    RunPhase(FramePhase::SceneLoad);
    RunPhase(FramePhase::Render);
}

void Application::RunFrames(int count) {
    for (int i = 0; i < count && !_quitRequested; ++i) Frame();
}

void Application::RunSeconds(double seconds) {
    const double until = _time.RealtimeSinceStartup + seconds - 1e-9;
    while (_time.RealtimeSinceStartup < until && !_quitRequested) Frame();
}

void Application::ApplyFocus() {
    if (!_pendingFocus) return;
    const bool focus = *std::exchange(_pendingFocus, std::nullopt);
    if (focus == _hasFocus) return;
    _hasFocus = focus;
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto component = _components[i];
        if (component->IsActiveAndEnabled()) component->OnApplicationFocus(focus);
    }
    FocusChanged.Invoke(focus);
}

void Application::Register(const std::shared_ptr<Component>& component) { _components.push_back(component); }

void Application::UpdateComponents(bool late) {
    // Components added during this step wait for the next frame.
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto component = _components[i];
        if (!component->IsActiveAndEnabled()) continue;
        if (!late) {
            if (!component->_started) {
                component->_started = true;
                component->Start();
                if (!component->IsActiveAndEnabled()) continue;
            }
            component->Update();
        } else if (component->_started) {
            component->LateUpdate();
        }
    }
}

void Application::ScheduleDestroy(std::shared_ptr<Object> object) {
    if (object && !object->IsDestroyed()) _pendingDestroy.push_back(std::move(object));
}

void Application::DestroyPending() {
    while (!_pendingDestroy.empty()) {
        auto batch = std::move(_pendingDestroy);
        _pendingDestroy.clear();
        for (auto& object : batch) {
            if (!object->IsDestroyed()) object->DestroyNow();
        }
    }
    std::erase_if(_components, [](const auto& c) { return c->IsDestroyed(); });
}

void Object::Destroy(const std::shared_ptr<Object>& object) {
    if (object) Application::Instance().ScheduleDestroy(object);
}

void Object::Destroy(Object* object) {
    if (object && !object->IsDestroyed()) Application::Instance().ScheduleDestroy(object->shared_from_this());
}

void Object::DestroyImmediate(Object* object) {
    if (object && !object->IsDestroyed()) object->DestroyNow();
}

} // namespace Engine
