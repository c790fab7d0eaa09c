/*
 * Turns a handler's class name and its field texts into a live component, runs its start, and
 * keeps it until the matching end call. Running handlers are stored under the handler name, step
 * and field texts together, so the end of a step must pass the same three values to meet the
 * handler that started it; otherwise a new one is made just for the end. Checking builds the same
 * component on a throwaway object, with a resolver that finds nothing and drops queued lookups.
 */
#include "tutorials/overlay/OverlayHandlerHost.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/blueprints/BlueprintRegistry.h"
#include "tutorials/overlay/AOverlayStepHandler.h"
#include "tutorials/overlay/OverlayBlueprints.h"
#include "tutorials/overlay/TutorialScreen.h"

#include <stdexcept>
#include <tuple>

namespace Quarvel::Tutorials {

namespace {

constexpr const char* HostName = "TutorialHandlers";

// References of authored handlers name scene objects: below the handler, else by path from a
// scene root.
class SceneResolver final : public Engine::BlueprintResolver {
public:
    std::shared_ptr<Engine::GameObject> FindObject(Engine::GameObject& from, std::string_view path) const override {
        if (auto below = from.Find(path)) return below;
        auto found = Engine::Application::Instance().Scenes().FindGameObject(path);
        return found && !found->IsDestroyed() ? found : nullptr;
    }
    // An unknown type name gives an empty function rather than a throw, so a caller has to test
    // the result before calling it.
    std::function<bool(const Engine::Component&)> TypeTest(std::string_view typeName) const override {
        const auto* type = Engine::BlueprintRegistry::Instance().Find(typeName);
        return type ? type->Is : nullptr;
    }
    void Later(std::function<void()> work) override { _later.push_back(std::move(work)); }
    // Runs the lookups in the order in which the fields queued them. The first that throws ends
    // the run, and Make then discards the whole handler.
    void RunLater() {
        for (std::size_t i = 0; i < _later.size(); ++i) _later[i]();
        _later.clear();
    }

private:
    std::vector<std::function<void()>> _later;
};

// Registers the components before looking one up, so no caller has to set the registry up first.
const Engine::ComponentType& HandlerType(const std::string& handler) {
    RegisterOverlayBlueprintComponents();
    const auto* type = Engine::BlueprintRegistry::Instance().Find(handler);
    if (!type || !type->Is) throw std::runtime_error("unknown overlay handler '" + handler + "'");
    return *type;
}

// Applies the fields in order; the required ones must be there.
void ApplyFields(const Engine::ComponentType& type, const std::string& handler, Engine::Component& component,
                 const OverlayHandlerHost::Fields& fields, Engine::BlueprintResolver& resolver) {
    // All required fields are checked before the first one is applied, so an incomplete set throws
    // without touching the component.
    for (const auto& binding : type.Fields) {
        if (binding.Required && !fields.count(binding.Name)) throw std::runtime_error(handler + " needs the field '" + binding.Name + "'");
    }
    // The fields come from a std::map, so they are applied in the order of their names, not of
    // their registration: "anchor" before "dir" before "portrait". No binding may count on another
    // one having run earlier.
    for (const auto& [name, text] : fields) {
        const auto* binding = type.FindField(name);
        if (!binding) throw std::runtime_error(handler + " has no field '" + name + "'");
        try {
            binding->Apply(component, text, resolver);
        } catch (const std::exception& e) {
            // Puts the place in front of the parser's message, as in "TutorShowTalker.anchor:
            // ...", since the parser knows neither name.
            throw std::runtime_error(handler + "." + name + ": " + e.what());
        }
    }
}

// Checks the texts without looking references up.
class CheckResolver final : public Engine::BlueprintResolver {
public:
    std::shared_ptr<Engine::GameObject> FindObject(Engine::GameObject&, std::string_view) const override { return nullptr; }
    std::function<bool(const Engine::Component&)> TypeTest(std::string_view) const override { return nullptr; }
    // Dropping the queued work is what keeps scene lookups out of a check: a path to an object
    // that does not exist yet is no problem, while an unreadable number or enum name still is.
    void Later(std::function<void()>) override {}
};

} // namespace

// Compares handler, then step, then all field texts. Two calls share a key only when every one of
// these is equal, so a single changed field text makes a different key.
bool OverlayHandlerHost::Key::operator<(const Key& other) const {
    return std::tie(Handler, Step, Values) < std::tie(other.Handler, other.Step, other.Values);
}

// Reports problems as text and lets no std::exception out. The inner try keeps a failure in the
// fields from skipping the removal of the probe; the outer one covers an unknown handler.
std::string OverlayHandlerHost::Check(const std::string& handler, const Fields& fields) {
    try {
        const auto& type = HandlerType(handler);
        auto probe = Engine::GameObject::Create("OverlayHandlerCheck");
        probe->SetActive(false);
        auto component = type.Add(*probe);
        CheckResolver resolver;
        std::string problem;
        try {
            ApplyFields(type, handler, *component, fields, resolver);
            // The registry also holds components that are not handlers, such as Talker, so finding
            // the name is not enough and the type of the made component is tested too.
            if (!std::dynamic_pointer_cast<AOverlayStepHandler>(component)) problem = "'" + handler + "' is no overlay handler";
        } catch (const std::exception& e) {
            problem = e.what();
        }
        Engine::Object::DestroyImmediate(probe.get());
        return problem;
    } catch (const std::exception& e) {
        return e.what();
    }
}

// Builds a handler under the shared host and returns it active, or throws and leaves no half-built
// object behind.
std::shared_ptr<AOverlayStepHandler> OverlayHandlerHost::Make(const std::string& handler, const std::string& step, const Fields& fields) {
    const auto& type = HandlerType(handler);
    auto host = _host.lock();
    // The host is held weakly and can go away with its scene. The next handler then gets a new
    // host, placed under the tutorial screen when there is one and without a parent otherwise.
    if (!host || host->IsDestroyed()) {
        auto screen = TutorialScreen::Find();
        host = Engine::GameObject::Create(HostName, screen ? screen->GetGameObject() : nullptr);
        _host = host;
    }
    auto object = Engine::GameObject::Create(step.empty() ? handler : step, host.get());
    // The object stays inactive until its fields and references are in place, and is activated as
    // the last step.
    object->SetActive(false);
    try {
        auto component = type.Add(*object);
        // Queued lookups refer to this local resolver, so they have to be run before it goes out
        // of scope.
        SceneResolver resolver;
        ApplyFields(type, handler, *component, fields, resolver);
        try {
            resolver.RunLater();
        } catch (const std::exception& e) {
            // Lookups fail outside ApplyFields and so lack its prefix. The handler's name is added
            // here, as in "TutorShowTalker: no object at 'X'".
            throw std::runtime_error(handler + ": " + e.what());
        }
        auto made = std::dynamic_pointer_cast<AOverlayStepHandler>(component);
        if (!made) throw std::runtime_error("'" + handler + "' is no overlay handler");
        object->SetActive(true);
        return made;
    } catch (...) {
        Engine::Object::DestroyImmediate(object.get());
        throw;
    }
}

// Accepts null and a handler whose object is already destroyed. Destroying the object takes the
// component with it.
void OverlayHandlerHost::Drop(const std::shared_ptr<AOverlayStepHandler>& made) {
    if (made && made->GetGameObject() && !made->GetGameObject()->IsDestroyed()) Engine::Object::Destroy(made->GetGameObject());
}

void OverlayHandlerHost::BeforeStepStart(const std::string& handler, const std::string& step, const Fields& fields) {
    auto made = Make(handler, step, fields);
    try {
        made->BeforeStepStart();
    } catch (...) {
        Drop(made);
        throw;
    }
    // Stored only after the start went through, so a start that throws leaves nothing behind. The
    // same handler may start twice with equal texts, hence a list for each key.
    _running[Key{handler, step, fields}].push_back(made);
}

void OverlayHandlerHost::AfterStepComplete(const std::string& handler, const std::string& step, const Fields& fields) {
    std::shared_ptr<AOverlayStepHandler> made;
    if (auto it = _running.find(Key{handler, step, fields}); it != _running.end() && !it->second.empty()) {
        // The oldest goes first. After two starts A and B under one key, the first end takes A,
        // and the second takes B and removes the key with its emptied list.
        made = it->second.front();
        it->second.erase(it->second.begin());
        if (it->second.empty()) _running.erase(it);
    }
    // Reached when no start was stored, or when the handler was destroyed in the meantime, for
    // example with its scene. The replacement runs its end without having run its start.
    if (!made || made->IsDestroyed()) made = Make(handler, step, fields);
    try {
        made->AfterStepComplete();
    } catch (...) {
        Drop(made);
        throw;
    }
    Drop(made);
}

// Throws without a tutorial screen, so the overlay has to exist before a listener is added.
std::function<void()> OverlayHandlerHost::AddClickListener(std::function<void()> onClick) {
    auto screen = TutorialScreen::Find();
    if (!screen) throw std::runtime_error("OverlayHandlerHost.AddClickListener() no tutorial screen");
    auto listener = std::make_shared<std::function<void()>>(std::move(onClick));
    auto delegate = Engine::Signal<TutorialScreen&>::Callback::FromCallable([listener](TutorialScreen&) { (*listener)(); });
    screen->OnClick.Add(delegate);
    // The returned function holds the screen weakly, so keeping it does not keep the screen alive,
    // and calling it after the screen is gone does nothing. It keeps the same delegate that was
    // added, which is what Remove is given.
    std::weak_ptr<TutorialScreen> weak = screen;
    return [weak, delegate] {
        if (auto held = weak.lock()) held->OnClick.Remove(delegate);
    };
}

} // namespace Quarvel::Tutorials
