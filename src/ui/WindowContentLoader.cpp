/*
 * Loads window blueprints by resource path, at once or over several frames, and hands a failed
 * load back as a null blueprint.
 */
#include "ui/WindowContentLoader.h"

#include "core/Configs.h"
#include "engine/Log.h"
#include "engine/blueprints/Blueprint.h"

namespace Quarvel::UI {

bool WindowContentLoader::UseOnlyNames() const { return Core::Configs::EnableBundles; }

std::unique_ptr<WindowContentLoader> WindowContentLoader::CreateInstance() { return std::make_unique<ResourcesWindowContentLoader>(); }

std::shared_ptr<Engine::Blueprint> ResourcesWindowContentLoader::Load(WindowContentType /*type*/, const std::string& name) {
    try {
        return Engine::Blueprint::Load(name);
    } catch (const std::exception& e) {
        Engine::Log::Error("ResourcesWindowContentLoader.Load() '{}': {}", name, e.what());
        return nullptr;
    }
}

// The name is taken by value because the routine goes on after the caller's string may be gone.
Engine::Routine ResourcesWindowContentLoader::LoadAsync(WindowContentType /*type*/, std::string name, Callback callback) {
    auto request = Engine::Blueprint::LoadAsync(name);
    while (!request->IsDone()) co_await Engine::NextFrame{};
    if (testDelay > 0.0f) co_await Engine::WaitForSeconds{testDelay};
    // A missing blueprint is the caller's to report; a malformed one says why here.
    if (!request->Asset && request->Error.find("not found") == std::string::npos) {
        // The two cases are told apart by the error text: wording without "not found" counts as
        // malformed.
        Engine::Log::Error("ResourcesWindowContentLoader.LoadAsync() '{}': {}", name, request->Error);
    }
    // Reached on failure too, with null, so a waiting caller is released.
    if (callback) callback(request->Asset);
}

} // namespace Quarvel::UI
