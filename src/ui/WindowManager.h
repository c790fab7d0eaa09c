#pragma once

#include "core/utils/EnumTraits.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/di/TypeName.h"
#include "events/EventManager.h"
#include "events/WindowEvents.h"
#include "ui/AWindow.h"
#include "ui/WindowContentLoader.h"
#include "ui/WindowController.h"
#include "ui/WindowType.h"

#include <fmt/format.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {
class Blueprint;
}
namespace Engine::UI {
class RectTransform;
}

namespace Quarvel::UI {

class IWindowsCache;
class WindowBackground;

// The one way windows open. A caller asks for a window by its content class; the manager loads
// its blueprint (one load at a time, the game paused meanwhile; later requests wait their turn),
// places it under the interface canvas and hands its content to the initialiser, which fills
// the view and calls Show. From then on the manager follows the windows' states: the stack of
// open windows (top = current), the shared background one sort order below the top, and the
// queue of deferred actions that run once no window is left.
//
//     WindowManager::ShowWindow<SettingsWindow>([](SettingsWindow& w) { w.Show(); });
//     co_await WindowManager::EnqueueWindowCoroutine<WinWindow>([&](WinWindow& w) { w.Show(result); });
class WindowManager final : public Engine::Component {
public:
    static constexpr const char* ObjectName = "[WindowManager]";
    static constexpr const char* UIParentName = "UICanvas";
    static constexpr const char* BlueprintsFolder = "UserInterface/Blueprints/WindowsBlueprints/";
    static constexpr const char* BackgroundPath = "UserInterface/Blueprints/WindowsBlueprints/BlackScreen";

    struct ContentInfo {
        WindowContentType Type = WindowContentType::Resources;
        std::string Identifier;
    };
    struct WindowAction {
        std::optional<std::type_index> WindowType;
        std::function<void()> Callback;
    };

    template <typename T>
    using Initializer = std::function<void(T&)>;

    // When set, every window that registers is destroyed when it hides. Nothing sets it.
    static inline bool ForceDestroy = false;

    // --- static face ---------------------------------------------------------------------------
    static void TryInitialize();
    // Creates the manager on first use.
    static WindowManager& Instance();
    // The live manager, or null; never creates one.
    static WindowManager* Existing();
    static bool IsInitialized() { return Existing() != nullptr; }
    static bool IsClosing();

    template <typename T>
    static void ShowWindow(Initializer<T> init = {}) {
        Engine::Log::Info("Show<Window>: {0} {1}", Engine::SimpleTypeName<T>(), IsClosing() ? "True" : "False");
        if (!IsClosing()) Instance().Open(MakeRequest<T>(std::move(init)));
    }
    template <typename T>
    static void TryShowWindow(Initializer<T> init = {}) {
        Engine::Log::Info("TryShow<Window>: {0} {1}", Engine::SimpleTypeName<T>(), IsClosing() ? "True" : "False");
        if (!IsClosing()) Instance().Open(MakeRequest<T>(std::move(init)));
    }
    template <typename T>
    static void ShowWindowImmediate(Initializer<T> init = {}) {
        if (!IsClosing()) Instance().Open(MakeRequest<T>(std::move(init)));
    }
    // Opens the window and ends once it has hidden, or at once when it could not open.
    template <typename T>
    static Engine::Routine ShowWindowCoroutine(Initializer<T> init = {});
    // Waits until no window is shown, queued or loading, then runs ShowWindowCoroutine.
    template <typename T>
    static Engine::Routine EnqueueWindowCoroutine(Initializer<T> init = {}) {
        while (Instance().HasWindows()) co_await Engine::NextFrame{};
        co_await ShowWindowCoroutine<T>(std::move(init));
    }
    static void EnqueueCallback(std::function<void()> action);

    static void Register(WindowController& window);
    static void Unregister(WindowController& window);

    template <typename T>
    static bool TryGetCurrentController(std::shared_ptr<T>& window, std::shared_ptr<WindowController>& controller) {
        window.reset();
        controller.reset();
        auto* manager = Existing();
        if (!manager || !manager->CurrentWindow()) return false;
        controller = manager->CurrentWindow();
        window = controller->template GetComponent<T>();
        return window != nullptr;
    }
    template <typename T>
    static bool IsWindowReadyDirect() {
        if (IsClosing()) return false;
        const auto* info = FindInfo(typeid(T));
        if (!info) {
            Engine::Log::Info("Unknown window type: {0}.", Engine::SimpleTypeName<T>());
            return false;
        }
        return Loader().CanLoad(info->Type);
    }
    static void LoadCommonContent(const std::string& name, const std::string& param, WindowContentLoader::Callback callback);

    // Registers a window class under its blueprint; the identifier is the resource path.
    template <typename T>
    static void Add(WindowContentType type, const std::string& resourceName, const std::string& resourcesPath) {
        AddInfo(typeid(T), Engine::SimpleTypeName<T>(), type, resourceName, resourcesPath);
    }
    // The blueprint of a registered class; null when it is not registered.
    static const ContentInfo* FindInfo(std::type_index windowClass);
    static const std::vector<std::string>& ResourcePathes();
    static WindowContentLoader& Loader();

    // --- the manager ---------------------------------------------------------------------------
    std::shared_ptr<WindowController> CurrentWindow() const { return windows.empty() ? nullptr : windows.back(); }
    // A window is up, queued or loading.
    bool HasWindows() const;
    Engine::GameObject* CurrentUIParent();
    // Created on first use; null when its blueprint is missing.
    WindowBackground* Background();
    bool IsQueueEmpty() const { return queue.empty(); }
    float LoadingProgress() const;
    bool ContainWindow(WindowType type) const;
    bool IsTypeEnqueued(std::type_index windowClass) const;
    template <typename T>
    void EnqueueWindowDirect(Initializer<T> init = {}) {
        if (!HasWindows()) {
            Open(MakeRequest<T>(std::move(init)));
            return;
        }
        if (IsTypeEnqueued(typeid(T))) return;
        queue.push_back({std::type_index(typeid(T)), [init] { ShowWindow<T>(init); }});
        Ostrel::Events::EventManager::Fire(Events::Window_WindowEnqueued(typeid(T)));
    }
    void TryToHideByBackgroundClick();

    bool SomeWindowsAreOpen() const { return !windows.empty(); }
    bool IsPrevWindow(WindowType type) const { return CurrentWindow() && CurrentWindow()->Type == type; }
    static bool IsClosableByBackButton(const WindowController& window) { return window.BackgroundHide; }
    void TryToHideByBackButton();
    void TryToHideAllWindows(const std::function<void()>& callback = {});
    void ClearQueue() { queue.clear(); }
    void SafeRemoveWindowFromStack(const WindowController& window);
    // Stops the running load and clears the loading marks.
    void ForceKill();
    void WaitForDestoy(std::function<void()> callback);
    // Loads, builds and shows a window from a blueprint path at once, without pausing; null when
    // it could not (logged).
    template <typename T>
    std::shared_ptr<T> LoadWindowAndInstance(WindowContentType type, const std::string& path, Initializer<T> init = {}) {
        auto request = MakeRequest<T>(std::move(init));
        auto controller = Build(request, Loader().Load(type, path), path, 0);
        return controller ? controller->template GetComponent<T>() : nullptr;
    }
    void AddContent(const std::string& name, WindowContentType type, const std::string& resourceName, const std::string& resourcesPath);
    const ContentInfo* GetContentInfo(const std::string& name) const;
    static std::string GetContentPath(const ContentInfo& info, const std::string& param);

    // The window is being killed: ends its own load, if it is still being opened.
    void StopLoadOf(const WindowController& window);
    const std::vector<std::shared_ptr<WindowController>>& Windows() const { return windows; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // One request to open a window of a class.
    struct Request {
        std::type_index Class = typeid(void);
        std::string ClassName;
        std::function<std::shared_ptr<AWindow>(Engine::GameObject&)> Find;
        // Fills the view and shows (step 5 of the opening).
        std::function<void(AWindow&, WindowController&)> Init;
        // The shown window, or null when nothing opened.
        std::function<void(const std::shared_ptr<WindowController>&)> Done;
    };

    template <typename T>
    static Request MakeRequest(Initializer<T> init) {
        Request request;
        request.Class = typeid(T);
        request.ClassName = Engine::SimpleTypeName<T>();
        request.Find = [](Engine::GameObject& root) -> std::shared_ptr<AWindow> { return root.GetComponent<T>(); };
        request.Init = [init = std::move(init)](AWindow& content, WindowController& controller) {
            if (init) init(static_cast<T&>(content));
            else controller.Show();
        };
        return request;
    }
    static void AddInfo(std::type_index windowClass, const std::string& className, WindowContentType type, const std::string& resourceName,
                        const std::string& resourcesPath);
    static void RegisterWindowClasses();

    void Init();
    void Open(Request request);
    void StartLoad(Request request, const ContentInfo& info);
    void OnLoaded(std::uint64_t load, const std::shared_ptr<Engine::Blueprint>& blueprint);
    std::shared_ptr<WindowController> Build(const Request& request, const std::shared_ptr<Engine::Blueprint>& blueprint, const std::string& path,
                                            std::uint64_t load);
    void FinishLoad(std::uint64_t load, const std::shared_ptr<WindowController>& shown);
    void AfterLoads();
    void DrainQueue();
    void SetPosition(Engine::GameObject& window, Engine::GameObject* parent);
    void OnStateChange(const Events::Window_StateChange& change);
    void CheckLayers(const WindowController& window) const;
    void SetupLayers(WindowController& window);
    void OnHide(WindowController& window, bool handToCache);

    std::weak_ptr<Engine::GameObject> uiParent;
    std::shared_ptr<WindowBackground> background;
    std::vector<std::shared_ptr<WindowController>> windows;
    std::unique_ptr<IWindowsCache> cache;
    Engine::RoutineHandle loadRoutine = Engine::InvalidRoutine;
    std::deque<WindowAction> queue;
    bool isLoading = false;
    std::map<std::string, ContentInfo, std::less<>> contentInfos;

    // The running load (0: none), the window it is opening and the requests waiting for it.
    std::uint64_t currentLoad = 0;
    std::uint64_t nextLoad = 0;
    std::optional<Request> loadingRequest;
    std::string loadingPath;
    const WindowController* loadingWindow = nullptr;
    std::deque<Request> pendingLoads;
    bool waitingForDestroy = false;
};

template <typename T>
Engine::Routine WindowManager::ShowWindowCoroutine(Initializer<T> init) {
    struct Watch {
        bool Finished = false;
        std::weak_ptr<WindowController> Window;
        const WindowController* Address = nullptr;
    };
    auto watch = std::make_shared<Watch>();
    Engine::Log::Info("Show<Window>: {0} {1}", Engine::SimpleTypeName<T>(), IsClosing() ? "True" : "False");
    if (IsClosing()) co_return;
    auto request = MakeRequest<T>({});
    request.Init = [watch, init = std::move(init)](AWindow& content, WindowController& controller) {
        if (Instance().ContainWindow(controller.Type)) {
            throw std::logic_error(
                fmt::format("window {0} allready contain in windows stack", Core::Utils::EnumTraits<WindowType>::ToString(controller.Type)));
        }
        // Known before it shows: a window may hide within its own initialiser.
        watch->Address = &controller;
        if (init) init(static_cast<T&>(content));
        else controller.Show();
    };
    request.Done = [watch](const std::shared_ptr<WindowController>& shown) {
        watch->Finished = true;
        watch->Window = shown;
    };
    auto hidden = Ostrel::Events::EventManager::WaitFor<Events::Window_Hide>(
        [watch](const Events::Window_Hide& event) { return watch->Address != nullptr && event.Window == watch->Address; });
    hidden->MoveNext();
    Instance().Open(std::move(request));
    while (!watch->Finished) co_await Engine::NextFrame{};
    // A window destroyed without hiding (its scene went away) ends the wait too.
    while (!watch->Window.expired() && !watch->Window.lock()->IsDestroyed() && hidden->MoveNext()) co_await Engine::NextFrame{};
}

} // namespace Quarvel::UI
