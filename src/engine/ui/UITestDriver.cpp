/*
 * Plays a user's input against the running application and reads the interface back. Input methods
 * queue pointer or key events on the event system, then run frames so that the events are handled.
 * Taps work out beforehand what the point should hit, because handling the click can change the
 * scene. Queries look objects up by path or collect the draw items anew, so they show the state
 * after the last frame.
 */
#include "engine/ui/UITestDriver.h"

#include "engine/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGraphics.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LocalizedLabel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine::UI {

void UITestDriver::StepFrames(int count) {
    EventSystem::Current();
    Application::Instance().RunFrames(count);
}

void UITestDriver::StepSeconds(double seconds) {
    EventSystem::Current();
    Application::Instance().RunSeconds(seconds);
}

// Splits off the root's name: "Menu/Play" looks for a root "Menu" and then for "Play" below it.
// The active scene is searched before the persistent one, so it wins when both have the path.
std::shared_ptr<GameObject> UITestDriver::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    auto& scenes = Application::Instance().Scenes();
    for (Scene* scene : {&scenes.ActiveScene(), &scenes.PersistentScene()}) {
        for (auto& root : scene->RootObjects()) {
            if (root->Name() != rootName) continue;
            if (rest.empty()) return root;
            // A root that lacks the rest does not end the search, as another root may share its
            // name.
            if (auto found = root->Find(rest)) return found;
        }
    }
    return nullptr;
}

// Returns false so that a caller can record the reason and leave in one statement.
bool UITestDriver::Fail(std::string message) {
    _lastError = std::move(message);
    return false;
}

// The checks up to the click handler fail without running a frame. Once they pass, the tap is sent
// and a frame runs even when the result will be a failure.
bool UITestDriver::Tap(std::string_view path) {
    _lastError.clear();
    auto target = Find(path);
    if (!target) return Fail(fmt::format("no object at '{}'", path));
    if (!target->ActiveInHierarchy()) return Fail(fmt::format("'{}' is not active", path));
    auto rect = target->GetComponent<RectTransform>();
    if (!rect) return Fail(fmt::format("'{}' has no rectangle", path));
    // The handler may sit on an ancestor: a tap on a button's label expects the button.
    auto expected = FindEventHandler<IPointerClickHandler>(target.get());
    if (!expected) return Fail(fmt::format("'{}' has no click handler", path));
    // Interactability is read before the tap: a click may disable its own button.
    bool interactable = true;
    // Only selectables that take clicks themselves count here; another kind on the same object
    // does not make the tap fail.
    for (auto& selectable : expected->GetComponents<Selectable>()) {
        if (dynamic_cast<IPointerClickHandler*>(selectable.get()) && !selectable->IsInteractable()) interactable = false;
    }
    // Canvases are brought up to date first, so that the centre and the raycast use the current
    // layout.
    Canvas::ForceUpdateCanvases();
    const Vector2 centre = rect->WorldCenter();
    auto& events = EventSystem::Current();
    // What the finger lands on is read before the frame: the click may close its own window.
    const auto hit = RaycastTop(centre);
    const auto handler = hit ? FindEventHandler<IPointerClickHandler>(hit->Object.get()) : nullptr;
    std::string miss;
    if (!hit) {
        miss = fmt::format("nothing takes taps at the centre of '{}'", path);
    } else if (handler != expected) {
        miss = handler ? fmt::format("the tap on '{}' hit '{}', handled by '{}'", path, hit->Object->Path(), handler->Path())
                       : fmt::format("the tap on '{}' hit '{}', which handles no click", path, hit->Object->Path());
    }
    // Copied before the frame because the click may destroy or move the object, and the failure
    // message still needs its path.
    const std::string expectedPath = expected->Path();
    events.QueuePointerDown(centre);
    events.QueuePointerUp(centre);
    Application::Instance().Frame();
    // Reported after the frame, so whatever covers the widget has already received the tap.
    if (!miss.empty()) return Fail(miss);
    if (!interactable) return Fail(fmt::format("'{}' is not interactable", expectedPath));
    return true;
}

bool UITestDriver::TapAt(Vector2 screenPoint) {
    auto& events = EventSystem::Current();
    const auto hit = RaycastTop(screenPoint);
    // Read before the frame, while LastTapWentToWorld can be read only after it, once the tap has
    // been handled.
    const bool handled = hit && FindEventHandler<IPointerClickHandler>(hit->Object.get());
    events.QueuePointerDown(screenPoint);
    events.QueuePointerUp(screenPoint);
    Application::Instance().Frame();
    return handled || events.LastTapWentToWorld();
}

void UITestDriver::Drag(Vector2 from, Vector2 to, int steps) {
    auto& events = EventSystem::Current();
    // Zero or fewer steps would send no move at all between press and release.
    steps = std::max(1, steps);
    events.QueuePointerDown(from);
    Application::Instance().Frame();
    for (int i = 1; i <= steps; ++i) {
        // Five steps move to 0.2, 0.4, 0.6, 0.8 and 1 of the way, so the last move lands on the
        // end point. With the press and the release that makes seven frames.
        events.QueuePointerMove(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        Application::Instance().Frame();
    }
    events.QueuePointerUp(to);
    Application::Instance().Frame();
}

void UITestDriver::PressBack() {
    auto& events = EventSystem::Current();
    events.QueueBackKeyDown();
    events.QueueBackKeyUp();
    Application::Instance().Frame();
}

namespace {
// A component on the object itself wins over those below it.
template <typename T>
std::shared_ptr<T> OnOrBelow(const std::shared_ptr<GameObject>& object) {
    if (!object) return nullptr;
    if (auto own = object->GetComponent<T>()) return own;
    return object->GetComponentInChildren<T>(true);
}

std::shared_ptr<ILocalizedLabel> LocalizedOn(const std::shared_ptr<GameObject>& object) {
    if (!object) return nullptr;
    std::shared_ptr<ILocalizedLabel> found;
    object->Visit(true, [&](const GameObject& node) {
        for (auto& component : node.Components()) {
            // ILocalizedLabel is an interface, so each component is tested by a cast instead of
            // being fetched by one concrete type.
            if (auto label = std::dynamic_pointer_cast<ILocalizedLabel>(component)) {
                found = label;
                return false;
            }
        }
        return true;
    });
    return found;
}
} // namespace

std::optional<std::string> UITestDriver::LabelText(std::string_view path) const {
    auto text = OnOrBelow<Text>(Find(path));
    if (!text) return std::nullopt;
    return text->GetText();
}

std::optional<std::string> UITestDriver::LabelTerm(std::string_view path) const {
    auto label = LocalizedOn(Find(path));
    if (!label) return std::nullopt;
    return label->Term();
}

std::vector<std::pair<std::string, std::string>> UITestDriver::LabelParameters(std::string_view path) const {
    auto label = LocalizedOn(Find(path));
    // An empty list can mean no localized label or one without parameters; LabelTerm tells the two
    // apart.
    return label ? label->Parameters() : std::vector<std::pair<std::string, std::string>>{};
}

std::vector<std::string> UITestDriver::VisibleWidgets() const {
    std::vector<std::string> paths;
    for (const auto& item : CollectDrawItems()) {
        // The full qualification is needed because the member IsVisible, which takes a path, hides
        // the free function of that name.
        if (::Engine::UI::IsVisible(item)) paths.push_back(item.Path);
    }
    return paths;
}

// Compares whole paths of drawn graphics, so a bare container is not visible even while its
// children are.
bool UITestDriver::IsVisible(std::string_view path) const {
    const auto visible = VisibleWidgets();
    return std::find(visible.begin(), visible.end(), path) != visible.end();
}

} // namespace Engine::UI
