#pragma once

#include "engine/Clock.h"
#include "engine/Executor.h"
#include "engine/RoutineRunner.h"
#include "engine/SceneManager.h"
#include "engine/Signal.h"
#include "engine/Time.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class Component;
class Object;

// The steps of one frame, in the order Frame() runs them.
enum class FramePhase {
    Input,      // posted main-thread work, input, focus changes
    Time,       // the frame's time
    Update,     // Start (first time) and Update of every component, in creation order
    Tickables,  // the container's per-frame tickables
    Routines,   // routines, in start order
    LateUpdate, // LateUpdate of every component
    Animation,  // tweens and animators
    Destroy,    // objects destroyed during the frame
    SceneLoad,  // a pending scene load advances or completes
    Render,     // drawing (none headless)
    Count
};

// The running engine: one per process, created on first use; tests shut it down between cases.
class Application {
public:
    static Application& Instance();
    static bool Exists();
    // Lets work under way end (the shared worker pool and the main-thread queue, in rounds until
    // both are quiet: before the objects are destroyed and again after), destroys every object
    // and the application, then runs the registered reset hooks, so that the next use starts
    // from nothing.
    static void Shutdown();
    // Static state elsewhere (the event bus, controller instances) resets with the application.
    static void AddResetHook(std::function<void()> hook);

    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs one frame. The delta is the fixed delta when one is set (headless: 1/60 s),
    // otherwise the real time since the previous frame.
    void Frame();
    void RunFrames(int count);
    // Steps fixed frames until at least the given unscaled seconds have passed.
    void RunSeconds(double seconds);
    void SetFixedDeltaTime(std::optional<float> delta) { _fixedDelta = delta; }
    std::optional<float> FixedDeltaTime() const { return _fixedDelta; }
    // Makes the next frame's unscaled delta this value (once), whatever the mode.
    void SetNextDeltaTime(float delta) { _nextDelta = delta; }

    TimeState& TimeValues() { return _time; }
    const TimeState& TimeValues() const { return _time; }
    SceneManager& Scenes() { return *_scenes; }
    MainThreadQueue& MainThread() { return *_mainThread; }
    // The queue for holders that may outlive the application (executors on worker threads):
    // once the application is gone, work posted to it is dropped.
    std::shared_ptr<MainThreadQueue> MainThreadPtr() const { return _mainThread; }
    RoutineRunner& Routines() { return _routines; }

    IClock& Clock() { return *_clock; }
    void SetClock(std::shared_ptr<IClock> clock);
    std::shared_ptr<IClock> ClockPtr() const { return _clock; }

    // Focus changes reach the game in the input step of the next frame: components in creation
    // order, then the focus notification.
    void SetFocus(bool hasFocus) { _pendingFocus = hasFocus; }
    bool HasFocus() const { return _hasFocus; }
    Signal<bool> FocusChanged;

    // The longest measured frame time handed on, in seconds (fixed and given deltas pass as set).
    float MaximumDeltaTime = 1.0f / 3.0f;
    int TargetFrameRate = -1;
    bool Headless = true;
    std::filesystem::path DataPath;
    std::filesystem::path AssetsPath;

    using SystemId = std::uint64_t;
    SystemId AddSystem(FramePhase phase, std::function<void()> step);
    void RemoveSystem(SystemId id);

    void Quit(int exitCode = 0) {
        _quitRequested = true;
        _exitCode = exitCode;
    }
    bool QuitRequested() const { return _quitRequested; }
    int ExitCode() const { return _exitCode; }

    // Used by game objects and Object::Destroy.
    void Register(const std::shared_ptr<Component>& component);
    void ScheduleDestroy(std::shared_ptr<Object> object);
    std::size_t ComponentCount() const { return _components.size(); }

private:
    void RunPhase(FramePhase phase);
    void Settle();
    void ApplyFocus();
    void UpdateComponents(bool late);
    void DestroyPending();

    struct System {
        SystemId Id;
        std::unique_ptr<std::function<void()>> Step;
        bool Removed;
    };

    TimeState _time;
    std::unique_ptr<SceneManager> _scenes;
    std::shared_ptr<MainThreadQueue> _mainThread = std::make_shared<MainThreadQueue>();
    RoutineRunner _routines;
    std::shared_ptr<IClock> _clock;
    std::optional<float> _fixedDelta = 1.0f / 60.0f;
    std::optional<float> _nextDelta;
    std::optional<double> _lastFrameTime;
    std::optional<bool> _pendingFocus;
    bool _hasFocus = true;
    bool _quitRequested = false;
    int _exitCode = 0;
    std::array<std::vector<System>, static_cast<std::size_t>(FramePhase::Count)> _systems;
    SystemId _nextSystem = 1;
    int _phaseWalks = 0;
    bool _systemsRemoved = false;
    std::vector<std::shared_ptr<Component>> _components;
    std::vector<std::shared_ptr<Object>> _pendingDestroy;
};

} // namespace Engine
