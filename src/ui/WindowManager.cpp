/*
 * Opens windows by their content class, keeps the open ones on a stack with the top at the back,
 * and holds actions back until no window is open. A request is served from the cache, or its
 * blueprint is loaded, built and initialised, with one such load at a time and later requests
 * waiting in order. Opening does not touch the stack itself: a window joins it when its
 * Window_StateChange event reports Appear and leaves it on Disapper or Hidden. When the stack
 * empties, the next queued actions run. The class registry and the loader are shared statics that
 * outlive a manager instance, while the stack, queue and pending loads belong to the instance.
 */
#include "ui/WindowManager.h"

#include "core/Configs.h"
#include "core/CoreBlueprints.h"
#include "core/PauseController.h"
#include "engine/Application.h"
#include "engine/EngineBlueprints.h"
#include "engine/blueprints/Blueprint.h"
#include "engine/di/ProjectContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenCanvas.h"
#include "ui/IInjectable.h"
#include "ui/WindowBackground.h"
#include "ui/WindowBlueprints.h"
#include "ui/WindowsCache.h"
#include "ui/windows/DeliveryWindow.h"
#include "ui/windows/ExchangeWindow.h"
#include "ui/windows/JournalWindow.h"
#include "ui/windows/NoInternetWindow.h"
#include "ui/windows/PurchaseFailedWindow.h"
#include "ui/windows/PurchaseSuccessWindow.h"
#include "ui/windows/ShopWindow.h"
#include "ui/windows/additional/AdditionalWindow.h"
#include "ui/windows/ads/DummyAd.h"
#include "ui/windows/ads/TelevisorWindow.h"
#include "ui/windows/levelflow/LevelFailedWindow.h"
#include "ui/windows/levelflow/ObjectivesWindow.h"
#include "ui/windows/levelflow/PauseWindow.h"
#include "ui/windows/levelflow/RetryLevelWindow.h"
#include "ui/windows/levelflow/StartLevelWindow.h"
#include "ui/windows/levelflow/WinWindow.h"
#include "ui/windows/offers/OfferRejectWindow.h"
#include "ui/windows/offers/OfferWindow.h"
#include "ui/windows/offers/OfferWindowsSetup.h"
#include "ui/windows/rewards/ChestWindow.h"
#include "ui/windows/rewards/DailyBonusWindow.h"
#include "ui/windows/rewards/PlayerReturnWindows.h"
#include "ui/windows/rewards/RateUsWindow.h"
#include "ui/windows/rewards/RewardWindowsSetup.h"
#include "ui/windows/settings/SettingsWindow.h"

#include <algorithm>

namespace Quarvel::UI {

using Ostrel::Events::EventManager;

namespace {

// What lives for the whole process: the registry, the loader and the instance.
struct Shared {
    std::map<std::type_index, WindowManager::ContentInfo> Registry;
    std::vector<std::string> ResourcePathes;
    bool PathesInited = false;
    std::unique_ptr<WindowContentLoader> Loader;
    // Not an owner: the component belongs to its game object, and OnDestroy clears this pointer.
    WindowManager* Instance = nullptr;
};

// The reset hook is added once, on the first call, because it is the initialiser of a
// function-local static. After a reset the registry is empty and PathesInited is false, so the
// next manager's Init registers the window classes again.
Shared& State() {
    static Shared shared;
    static const bool hooked = [] {
        Engine::Application::AddResetHook([] {
            shared.Registry.clear();
            shared.ResourcePathes.clear();
            shared.PathesInited = false;
            shared.Loader.reset();
            shared.Instance = nullptr;
            WindowManager::ForceDestroy = false;
        });
        return true;
    }();
    (void)hooked;
    return shared;
}

// May be null, so callers test the result before pausing or unpausing.
Core::PauseController* Pause() { return Core::AController<Core::PauseController>::Instance(); }

std::string NameOf(const WindowController* window) { return window ? window->GetGameObject()->Name() : std::string("null"); }

// A window without its own canvas counts as order 0, the same as a canvas that sorts at 0.
int OrderOf(const std::shared_ptr<Engine::UI::Canvas>& canvas) { return canvas ? canvas->SortingOrder() : 0; }

// The content class of a window.
std::type_index ClassOf(const AWindow& content) { return typeid(content); }

} // namespace

// ----- the registry -----------------------------------------------------------------------------

void WindowManager::AddInfo(std::type_index windowClass, const std::string& /*className*/, WindowContentType type, const std::string& resourceName,
                            const std::string& resourcesPath) {
    // Only one of the two names is kept, chosen by EnableBundles at the time of registration.
    // Registering a class again replaces its registry entry.
    auto& shared = State();
    ContentInfo info{type, Core::Configs::EnableBundles ? resourceName : resourcesPath};
    // Must come before the move on the next line, which takes the identifier out of info. Only
    // windows of the Resources type join the list that Init hands to the loader's cache.
    if (type == WindowContentType::Resources) shared.ResourcePathes.push_back(info.Identifier);
    shared.Registry[windowClass] = std::move(info);
}

// The pointer leads into the map, so it stays valid while other classes are added but not after
// the reset hook clears the registry. Null means the class was never registered.
const WindowManager::ContentInfo* WindowManager::FindInfo(std::type_index windowClass) {
    auto& registry = State().Registry;
    const auto found = registry.find(windowClass);
    return found == registry.end() ? nullptr : &found->second;
}

const std::vector<std::string>& WindowManager::ResourcePathes() { return State().ResourcePathes; }

// Created on first use, so content can be loaded before Init has run; Init then keeps the loader
// it finds.
WindowContentLoader& WindowManager::Loader() {
    auto& shared = State();
    if (!shared.Loader) shared.Loader = WindowContentLoader::CreateInstance();
    return *shared.Loader;
}

// ----- the instance -----------------------------------------------------------------------------

void WindowManager::TryInitialize() {
    if (Existing()) return;
    auto object = Engine::GameObject::Create(ObjectName);
    auto manager = object->AddComponent<WindowManager>();
    // Published before Init, so code reached from Init that asks for the manager finds this one
    // instead of creating a second.
    State().Instance = manager.get();
    manager->Init();
}

WindowManager& WindowManager::Instance() {
    TryInitialize();
    return *State().Instance;
}

// A manager already marked destroyed counts as absent, even if the pointer is still set, so
// TryInitialize builds a new one in its place.
WindowManager* WindowManager::Existing() {
    auto* instance = State().Instance;
    return instance && !instance->IsDestroyed() ? instance : nullptr;
}

bool WindowManager::IsClosing() { return Engine::Application::Exists() && Engine::Application::Instance().QuitRequested(); }

void WindowManager::Init() {
    auto& shared = State();
    if (!shared.Loader) shared.Loader = WindowContentLoader::CreateInstance();
    cache = std::make_unique<FakeWindowsCache>();
    // Registration runs once until the reset hook clears the flag; a manager created later reuses
    // the registry. The cache fill below runs for each new manager.
    if (!shared.PathesInited) {
        Engine::RegisterEngineBlueprintComponents();
        RegisterCoreBlueprintComponents();
        RegisterWindowBlueprintComponents();
        RegisterWindowClasses();
        shared.PathesInited = true;
    }
    shared.Loader->TryFillResourcesCache(shared.ResourcePathes);
}

void WindowManager::Awake() { EventManager::Subscribe(this, &WindowManager::OnStateChange); }

void WindowManager::OnDestroy() {
    EventManager::Unsubscribe(this, &WindowManager::OnStateChange);
    if (!IsClosing()) {
        if (auto* pause = Pause()) pause->UnpauseBy(this);
    }
    // The test protects a successor: if TryInitialize has already stored a new manager, destroying
    // the old one must not clear its pointer.
    if (State().Instance == this) State().Instance = nullptr;
    // Whoever waits for a window that will not open now stops waiting.
    auto waiting = std::move(pendingLoads);
    // Requests get a null window instead of silence, the running one first and then the waiting
    // ones in order. The waiting list was moved to a local, so a callback that changes
    // pendingLoads cannot disturb the loop.
    if (loadingRequest && loadingRequest->Done) loadingRequest->Done(nullptr);
    loadingRequest.reset();
    for (auto& request : waiting) {
        if (request.Done) request.Done(nullptr);
    }
    windows.clear();
}

// ----- opening ------------------------------------------------------------------------------

void WindowManager::Open(Request request) {
    std::shared_ptr<WindowController> kept;
    // A kept window is shown again at once, even while another load runs, and Done is called
    // before Open returns. If the popped window lacks the requested content, the code falls
    // through to a normal load.
    if (cache && cache->TryPop(request.Class, kept) && kept) {
        if (auto content = request.Find(*kept->GetGameObject())) {
            SetPosition(*kept->GetGameObject(), CurrentUIParent());
            request.Init(*content, *kept);
            if (request.Done) request.Done(kept);
            return;
        }
    }
    const auto* info = FindInfo(request.Class);
    if (!info) {
        Engine::Log::Info("Unknown window type: {0}.", request.ClassName);
        if (request.Done) request.Done(nullptr);
        return;
    }
    // Both tests are needed. OnLoaded clears loadRoutine before it builds the window, but
    // isLoading stays true until FinishLoad, so an Open made from a window's initialiser still
    // waits its turn.
    if (isLoading || loadRoutine != Engine::InvalidRoutine) {
        // One load at a time; the next request opens once this one is done.
        Engine::Log::Info("WindowManager.Open() {0} waits for the running load", request.ClassName);
        pendingLoads.push_back(std::move(request));
        return;
    }
    StartLoad(std::move(request), *info);
}

void WindowManager::StartLoad(Request request, const ContentInfo& info) {
    if (auto* pause = Pause()) pause->PauseBy(this);
    isLoading = true;
    // The number ties a callback to its load. While load 4 runs, currentLoad is 4; once it has
    // ended, currentLoad is 0 or a later number, so a late result for 4 is ignored.
    const std::uint64_t load = ++nextLoad;
    currentLoad = load;
    loadingPath = info.Identifier;
    loadingRequest = std::move(request);
    auto routine =
        Loader().LoadAsync(info.Type, info.Identifier, [this, load](std::shared_ptr<Engine::Blueprint> blueprint) { OnLoaded(load, blueprint); });
    // If load 5 finishes inside this call, FinishLoad has already set currentLoad to 0, or
    // AfterLoads has started load 6. Storing the handle of 5 then would make later requests wait
    // for a routine that is over, or overwrite the handle of 6.
    const auto handle = StartRoutine(std::move(routine));
    // The load may have ended inside its first step.
    if (currentLoad == load) loadRoutine = handle;
}

// Runs inside the loading routine. A result whose load was ended by ForceKill or StopLoadOf is
// dropped here, because its request has already been answered.
void WindowManager::OnLoaded(std::uint64_t load, const std::shared_ptr<Engine::Blueprint>& blueprint) {
    if (load != currentLoad || !loadingRequest) return;
    // Released before Build, so the window's initialiser does not run under this manager's loading
    // pause. FinishLoad releases it too, for loads that end without reaching this point.
    if (auto* pause = Pause()) pause->UnpauseBy(this);
    // The routine is ending; it must not be stopped from inside itself.
    loadRoutine = Engine::InvalidRoutine;
    // Copies, not references: a window killed in its own initialiser runs FinishLoad, which moves
    // the request away and clears loadingPath while Build is still using both.
    const Request request = *loadingRequest;
    const std::string path = loadingPath;
    if (!blueprint) Loader().OnLoadFailed(path);
    auto shown = Build(request, blueprint, path, load);
    FinishLoad(load, shown);
}

// Returns null for any failure and destroys a copy that turned out unusable, so the caller only
// has to pass the result on. A load of 0 skips the check that the load is still the current one.
std::shared_ptr<WindowController> WindowManager::Build(const Request& request, const std::shared_ptr<Engine::Blueprint>& blueprint,
                                                       const std::string& path, std::uint64_t load) {
    if (!blueprint) {
        Engine::Log::Error("WindowManager: no blueprint for {0} at '{1}'", request.ClassName, path);
        return nullptr;
    }
    std::shared_ptr<Engine::GameObject> instance;
    try {
        // Components that implement IInjectable get their dependencies through this callback;
        // without an installer the window is built without injection.
        instance = blueprint->Instantiate(CurrentUIParent(), [](Engine::Component& component) {
            auto* injectable = dynamic_cast<IInjectable*>(&component);
            if (injectable && Engine::DI::ProjectContext::HasInstaller()) injectable->Inject(Engine::DI::ProjectContext::Instance());
        });
    } catch (const std::exception& e) {
        Engine::Log::Error("WindowManager: {0} at '{1}' cannot be built: {2}", request.ClassName, path, e.what());
        return nullptr;
    }
    // The controller has to sit on the root object of the blueprint. The content is then looked up
    // by the request itself, which also catches a blueprint that holds some other window.
    auto controller = instance->GetComponent<WindowController>();
    auto content = controller ? request.Find(*instance) : nullptr;
    if (!controller || !content) {
        if (controller) Engine::Log::Error("WindowManager: '{1}' ({2}) is no {0} window", request.ClassName, path, instance->Name());
        else Engine::Log::Error("WindowManager: '{1}' ({2}) for {0} has no WindowController at its root", request.ClassName, path, instance->Name());
        Engine::Object::Destroy(instance);
        return nullptr;
    }
    SetPosition(*instance, CurrentUIParent());
    // Set only while the initialiser runs, so that StopLoadOf can tell that the window being
    // killed is the one this load is building.
    loadingWindow = controller.get();
    try {
        request.Init(*content, *controller);
    } catch (const std::exception& e) {
        Engine::Log::Error("WindowManager: the initialiser of {0} at '{1}' failed: {2}", request.ClassName, path, e.what());
        loadingWindow = nullptr;
        // The copy goes, also off the stack when it was already shown.
        if (std::find(windows.begin(), windows.end(), controller) != windows.end()) OnHide(*controller, false);
        Engine::Object::Destroy(instance);
        return nullptr;
    }
    loadingWindow = nullptr;
    // Killed from inside its own initialiser: that load is over already.
    if (load != 0 && load != currentLoad) return nullptr;
    // The initialiser may also have destroyed the window without ending the load; the requester
    // then gets null rather than a dead controller.
    return controller->IsDestroyed() ? nullptr : controller;
}

// Ends a load once: the first call sets currentLoad to 0, so a second call for the same number
// returns at the top. That happens when a window is killed in its initialiser and OnLoaded then
// finishes the same load.
void WindowManager::FinishLoad(std::uint64_t load, const std::shared_ptr<WindowController>& shown) {
    if (load != currentLoad) return;
    auto request = std::move(loadingRequest);
    loadingRequest.reset();
    // Stops the routine only when a load is ended from outside. When called through OnLoaded the
    // handle is already invalid, so the routine does not stop itself.
    if (loadRoutine != Engine::InvalidRoutine) StopRoutine(std::exchange(loadRoutine, Engine::InvalidRoutine));
    if (auto* pause = Pause()) pause->UnpauseBy(this);
    isLoading = false;
    currentLoad = 0;
    loadingWindow = nullptr;
    loadingPath.clear();
    // Called after the loading state is cleared, so a callback may call Open and start a new load
    // straight away. AfterLoads then sees isLoading and leaves the other requests waiting.
    if (request && request->Done) request->Done(shown);
    AfterLoads();
}

void WindowManager::AfterLoads() {
    // Loops because a request may finish without a load, from the cache or as an unknown class,
    // and must not hold up those behind it. The request is taken off the list before Open, which
    // may itself add to the list or come back here.
    while (!isLoading && !pendingLoads.empty()) {
        auto next = std::move(pendingLoads.front());
        pendingLoads.pop_front();
        Open(std::move(next));
    }
    // Queued actions come after pending loads, and only when no window is left open.
    if (!isLoading && windows.empty()) DrainQueue();
}

void WindowManager::StopLoadOf(const WindowController& window) {
    if (currentLoad != 0 && loadingWindow == &window) FinishLoad(currentLoad, nullptr);
}

// Ends the running load only: its requester gets null, and FinishLoad then goes on with the
// pending requests. Windows already open stay open.
void WindowManager::ForceKill() {
    if (currentLoad != 0) {
        FinishLoad(currentLoad, nullptr);
        return;
    }
    if (loadRoutine != Engine::InvalidRoutine) StopRoutine(std::exchange(loadRoutine, Engine::InvalidRoutine));
    isLoading = false;
}

void WindowManager::SetPosition(Engine::GameObject& window, Engine::GameObject* parent) {
    if (window.Parent() != parent) {
        // Local values are kept: the window sits where its blueprint puts it in the canvas.
        window.SetParent(parent);
    }
    if (!parent) Engine::UI::RectTransform::Of(window)->SetAnchoredPosition({});
}

// True while a window is open or anything is still on its way: a load, a pending request, a queued
// action or the wait in WaitForDestoy. EnqueueCallback runs its action at once only when this is
// false.
bool WindowManager::HasWindows() const {
    return CurrentWindow() != nullptr || !queue.empty() || loadRoutine != Engine::InvalidRoutine || isLoading || !pendingLoads.empty() ||
           waitingForDestroy;
}

Engine::GameObject* WindowManager::CurrentUIParent() {
    // The weak reference does not keep the canvas alive. Once it has been destroyed, for example
    // with its scene, the canvas is looked up by name again.
    if (auto cached = uiParent.lock(); cached && !cached->IsDestroyed()) return cached.get();
    auto found = Engine::Application::Instance().Scenes().FindGameObject(UIParentName);
    if (!found || found->IsDestroyed()) {
        // A scene without an interface canvas gets one, so windows draw at the reference scale.
        found = Engine::UI::CreateScreenCanvas(UIParentName, 10);
    }
    uiParent = found;
    return found.get();
}

// Loaded on first use and built again if the old one was destroyed. Null means the blueprint is
// missing or unusable, and windows then open without a shade.
WindowBackground* WindowManager::Background() {
    if (background && !background->IsDestroyed()) return background.get();
    background.reset();
    auto blueprint = Loader().Load(WindowContentType::Resources, BackgroundPath);
    if (!blueprint) return nullptr;
    try {
        auto instance = blueprint->Instantiate(CurrentUIParent());
        background = instance->GetComponent<WindowBackground>();
        if (!background) {
            Engine::Log::Error("WindowManager: '{0}' has no WindowBackground at its root", BackgroundPath);
            Engine::Object::Destroy(instance);
            return nullptr;
        }
    } catch (const std::exception& e) {
        Engine::Log::Error("WindowManager: '{0}' cannot be built: {1}", BackgroundPath, e.what());
        return nullptr;
    }
    background->Init(this);
    // Stays inactive until SetupLayers shows it for a window that wants a background.
    background->GetGameObject()->SetActive(false);
    return background.get();
}

float WindowManager::LoadingProgress() const { return cache ? cache->LoadingProgress() : 1.0f; }

bool WindowManager::ContainWindow(WindowType type) const {
    return std::any_of(windows.begin(), windows.end(), [type](const auto& window) { return window->Type == type; });
}

// Counts the top window and the queue, but neither windows lower in the stack nor pending loads.
// Actions from EnqueueCallback carry no class, so they never match.
bool WindowManager::IsTypeEnqueued(std::type_index windowClass) const {
    if (auto current = CurrentWindow(); current && current->LinkedComponent && ClassOf(*current->LinkedComponent) == windowClass) {
        return true;
    }
    return std::any_of(queue.begin(), queue.end(), [windowClass](const WindowAction& action) { return action.WindowType == windowClass; });
}

// ----- the queue ----------------------------------------------------------------------------

void WindowManager::EnqueueCallback(std::function<void()> action) {
    if (IsClosing() || !action) return;
    auto& manager = Instance();
    if (!manager.HasWindows()) {
        action();
        return;
    }
    manager.queue.push_back({std::nullopt, std::move(action)});
    EventManager::Fire(Events::Window_ActionEnqueued{});
}

void WindowManager::DrainQueue() {
    // Until one of them opens a window: an action that opens nothing must not hold the rest.
    while (!queue.empty() && windows.empty() && !isLoading && pendingLoads.empty() && !waitingForDestroy) {
        Engine::Log::Info("Show enqueued window/make enqueued action.");
        // Taken off the queue before it runs, so the action may enqueue more or drain the queue
        // itself without being run twice. With three actions of which the second opens a window by
        // loading it, the first two run and the third waits until that window has gone.
        auto action = std::move(queue.front());
        queue.pop_front();
        if (action.Callback) action.Callback();
    }
}

// Holds the queue for two frames, then runs the callback. During a load or an earlier wait the
// call does nothing, and its callback is not run.
void WindowManager::WaitForDestoy(std::function<void()> callback) {
    if (loadRoutine != Engine::InvalidRoutine || waitingForDestroy) return;
    waitingForDestroy = true;
    // The values are passed as parameters, not captured: a coroutine keeps its parameters in its
    // own frame, while captures would die with this temporary lambda at the first suspension.
    StartRoutine([](WindowManager* self, std::function<void()> done) -> Engine::Routine {
        co_await Engine::NextFrame{};
        co_await Engine::NextFrame{};
        // Cleared before the callback, since both HasWindows and DrainQueue look at this flag.
        self->waitingForDestroy = false;
        if (done) done();
        if (self->windows.empty()) self->DrainQueue();
    }(this, std::move(callback)));
}

// ----- registration -------------------------------------------------------------------------

void WindowManager::Register(WindowController& window) {
    if (IsClosing()) return;
    // Overrides the authored hide action; a window set to Destroy is also kept out of the cache by
    // OnHide.
    if (ForceDestroy) window.HideAction = WindowController::HideActionType::Destroy;
}

void WindowManager::Unregister(WindowController& window) {
    if (IsClosing()) return;
    // A window destroyed while still open leaves the stack, so it cannot hold it for good.
    auto* manager = Existing();
    if (!manager) return;
    const auto found = std::find_if(manager->windows.begin(), manager->windows.end(), [&](const auto& open) { return open.get() == &window; });
    if (found != manager->windows.end()) manager->OnHide(window, false);
}

// ----- the stack ----------------------------------------------------------------------------

void WindowManager::OnStateChange(const Events::Window_StateChange& change) {
    if (!change.Window) return;
    auto& window = *change.Window;
    switch (change.State) {
    case WindowState::Appear:
        // Compared before the push, while CurrentWindow is still the window below; SetupLayers
        // follows the push and so works with the new window on the stack.
        CheckLayers(window);
        windows.push_back(window.SharedFromThis<WindowController>());
        SetupLayers(window);
        break;
    // A window leaves the stack when it starts to disappear, not when its animation ends. The
    // later Hidden event no longer finds it and does nothing, but still covers a window that goes
    // to Hidden directly.
    case WindowState::Disapper:
    case WindowState::Hidden:
        OnHide(window, true);
        break;
    case WindowState::Shown:
    case WindowState::Suspended:
        break;
    }
}

// Only logs; the window opens whatever its order. With a top window at order 5 and MaxOrderInLayer
// 8, a new window at 6 gives the second message and one at 3 gives both.
void WindowManager::CheckLayers(const WindowController& window) const {
    const auto top = CurrentWindow();
    if (!top) return;
    const int topOrder = OrderOf(top->OverrideCanvas);
    const int newOrder = OrderOf(window.OverrideCanvas);
    if (newOrder < topOrder) {
        Engine::Log::Info("New window order = {0} < current min window order = {1} (new: {2}, old: {3})", newOrder, topOrder, NameOf(&window),
                          NameOf(top.get()));
    }
    if (newOrder < top->MaxOrderInLayer) {
        Engine::Log::Info("New window order = {0} < current max window order = {1} (new: {2}, old: {3})", newOrder, top->MaxOrderInLayer,
                          NameOf(&window), NameOf(top.get()));
    }
}

void WindowManager::SetupLayers(WindowController& window) {
    auto* parent = window.GetGameObject()->Parent();
    if (window.WithBackground) {
        if (auto* shade = Background()) {
            const bool force = std::any_of(windows.begin(), windows.end(), [](const auto& open) { return open->WithBackground; });
            shade->Show(force);
            auto* shadeObject = shade->GetGameObject();
            if (shadeObject->Parent() != parent) shadeObject->SetParent(parent);
            // The shade goes last and the window after it, further down, so the shade ends up
            // directly beneath the window and above its other siblings.
            shadeObject->SetAsLastSibling();
            const int order = OrderOf(window.OverrideCanvas);
            if (shade->OverrideCanvas) {
                // The shade sorts one step below the window: order 20 gives 19. At order 0 the
                // override is switched off and sibling order alone decides.
                shade->OverrideCanvas->SetOverrideSorting(order > 0);
                shade->OverrideCanvas->SetSortingOrder(order - 1);
            }
        }
    }
    window.GetGameObject()->SetAsLastSibling();
    EventManager::Fire(Events::Window_TopWindowChange(&window));
}

// Removes a window from any place in the stack and does nothing if it is not there, so repeated
// calls are harmless. handToCache is false when the window is being destroyed or its initialiser
// failed, since such a window must not be handed out again.
void WindowManager::OnHide(WindowController& window, bool handToCache) {
    if (windows.empty()) return;
    const auto found = std::find_if(windows.begin(), windows.end(), [&](const auto& open) { return open.get() == &window; });
    if (found == windows.end()) return;
    const auto top = windows.back();
    const bool wasTop = top.get() == &window;
    if (!wasTop) Engine::Log::Info("Try to hide non-top window ({0} instead of {1}).", NameOf(&window), NameOf(top.get()));
    // Holds a reference of its own, because erasing the stack entry could otherwise release the
    // window while it is still used below.
    const auto hidden = *found;
    windows.erase(found);
    if (handToCache && cache && !hidden->IsDestroyed() && hidden->HideAction != WindowController::HideActionType::Destroy &&
        hidden->LinkedComponent) {
        cache->Push(ClassOf(*hidden->LinkedComponent), hidden);
    }
    // Only a change of the top moves the layers.
    if (!wasTop) return;
    if (!windows.empty()) {
        const auto newTop = windows.back();
        // Moves the shade from the hidden window to the one now on top and announces the change of
        // top window.
        SetupLayers(*newTop);
        // Drawn above the new top while its hide animation plays.
        if (!hidden->IsDestroyed() && hidden->GetGameObject()->Parent() == newTop->GetGameObject()->Parent())
            hidden->GetGameObject()->SetAsLastSibling();
        if (newTop->IsSuspended()) newTop->WakeUp();
        Engine::Log::Info("{0} now is top window.", NameOf(newTop.get()));
        return;
    }
    if (background && !background->IsDestroyed()) background->Hide(!hidden->WithBackground);
    // During a load the queue is left alone; AfterLoads drains it once the loading is over.
    if (!isLoading) DrainQueue();
}

// Only takes the window off the stack: no layers move, nothing goes to the cache, and the queue is
// not drained.
void WindowManager::SafeRemoveWindowFromStack(const WindowController& window) {
    std::erase_if(windows, [&](const auto& open) { return open.get() == &window; });
}

void WindowManager::TryToHideByBackgroundClick() {
    const auto top = CurrentWindow();
    if (!top || !top->BackgroundHide) return;
    EventManager::Fire(Events::Window_TryHideByBackground(top.get()));
    top->Hide(false);
}

// The same BackgroundHide condition as a background click, but without firing
// Window_TryHideByBackground.
void WindowManager::TryToHideByBackButton() {
    const auto top = CurrentWindow();
    if (top && top->BackgroundHide) top->Hide(false);
}

// Works from the top down and stops at the first window that lacks BackgroundHide: with three open
// and only the middle one lacking it, just the top one hides. The callback runs in either case, so
// it cannot assume that the stack is empty.
void WindowManager::TryToHideAllWindows(const std::function<void()>& callback) {
    while (!windows.empty()) {
        const auto top = windows.back();
        if (!top->BackgroundHide) break;
        EventManager::Fire(Events::Window_TryHideByBackground(top.get()));
        top->Hide(false);
        // A window that cannot hide now (still appearing) stays; stop rather than spin.
        if (!windows.empty() && windows.back() == top) break;
    }
    if (callback) callback();
}

// ----- named content ------------------------------------------------------------------------

void WindowManager::AddContent(const std::string& name, WindowContentType type, const std::string& resourceName, const std::string& resourcesPath) {
    // Kept per manager and by name, apart from the class registry; adding a name again replaces
    // its entry.
    contentInfos[name] = ContentInfo{type, Core::Configs::EnableBundles ? resourceName : resourcesPath};
}

const WindowManager::ContentInfo* WindowManager::GetContentInfo(const std::string& name) const {
    const auto found = contentInfos.find(name);
    return found == contentInfos.end() ? nullptr : &found->second;
}

// An identifier of "Boxes/Box" with the parameter "2" gives "Boxes/Box_2".
std::string WindowManager::GetContentPath(const ContentInfo& info, const std::string& param) { return info.Identifier + "_" + param; }

void WindowManager::LoadCommonContent(const std::string& name, const std::string& param, WindowContentLoader::Callback callback) {
    if (IsClosing()) return;
    auto& manager = Instance();
    const auto* info = manager.GetContentInfo(name);
    if (!info) {
        Engine::Log::Info("WindowManager. Can't load content for '{0}'", name);
        return;
    }
    // Independent of the window loads: it neither waits for a running one nor pauses, and
    // HasWindows does not count it. For an unknown name the callback is not called.
    manager.StartRoutine(Loader().LoadAsync(info->Type, GetContentPath(*info, param), std::move(callback)));
}

// ----- the window table ---------------------------------------------------------------------

// Every window class, in this order; a window joins when its content class is written.
void WindowManager::RegisterWindowClasses() {
    // The tag object carries the window class into the lambda, as its type is deduced from the
    // argument.
    const auto add = [](auto tag, WindowContentType type) {
        using T = typename decltype(tag)::type;
        // The path is built from the class name, so renaming a window class also changes where its
        // blueprint is looked for. The same path is passed for both names, so EnableBundles makes
        // no difference to these entries.
        const std::string path = std::string(BlueprintsFolder) + Engine::SimpleTypeName<T>();
        Add<T>(type, path, path);
    };
    (void)add;
    RegisterRewardWindowClasses();
    add(std::type_identity<AdditionalWindow>{}, WindowContentType::Resources);
    add(std::type_identity<WinWindow>{}, WindowContentType::Resources);
    add(std::type_identity<RetryLevelWindow>{}, WindowContentType::Resources);
    add(std::type_identity<PauseWindow>{}, WindowContentType::Resources);
    add(std::type_identity<SettingsWindow>{}, WindowContentType::Resources);
    add(std::type_identity<LevelFailedWindow>{}, WindowContentType::Resources);
    add(std::type_identity<ObjectivesWindow>{}, WindowContentType::Resources);
    add(std::type_identity<RateUsWindow>{}, WindowContentType::Resources);
    add(std::type_identity<JournalWindow>{}, WindowContentType::Resources);
    add(std::type_identity<DeliveryWindow>{}, WindowContentType::Resources);
    // Registered as Common, so its path is not in the list used to fill the resources cache.
    add(std::type_identity<ChestWindow>{}, WindowContentType::Common);
    add(std::type_identity<StartLevelWindow>{}, WindowContentType::Resources);
    add(std::type_identity<PlayerReturnStartWindow>{}, WindowContentType::Resources);
    add(std::type_identity<PlayerReturnProgressWindow>{}, WindowContentType::Resources);
    add(std::type_identity<PlayerReturnFinishWindow>{}, WindowContentType::Resources);
    add(std::type_identity<DummyAd>{}, WindowContentType::Resources);
    add(std::type_identity<NoInternetWindow>{}, WindowContentType::Resources);
    add(std::type_identity<TelevisorWindow>{}, WindowContentType::Resources);
    add(std::type_identity<DailyBonusWindow>{}, WindowContentType::Resources);
    // add(std::type_identity<ExchangeWindow>{}, WindowContentType::Resources);
    // add(std::type_identity<ShopWindow>{}, WindowContentType::Resources);
    // add(std::type_identity<PurchaseSuccessWindow>{}, WindowContentType::Resources);
    // add(std::type_identity<PurchaseFailedWindow>{}, WindowContentType::Resources);
    // add(std::type_identity<DailyBonusWindow>{}, WindowContentType::Resources);
    add(std::type_identity<ExchangeWindow>{}, WindowContentType::Resources);
    add(std::type_identity<ShopWindow>{}, WindowContentType::Resources);
    add(std::type_identity<PurchaseSuccessWindow>{}, WindowContentType::Resources);
    add(std::type_identity<PurchaseFailedWindow>{}, WindowContentType::Resources);
    add(std::type_identity<OfferWindow>{}, WindowContentType::Resources);
    add(std::type_identity<OfferRejectWindow>{}, WindowContentType::Resources);
    RegisterOfferWindowOpener();
}

} // namespace Quarvel::UI
