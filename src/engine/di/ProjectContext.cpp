/*
 * Keeps the process's root container in a function-local static, next to the installer factory
 * that fills it. The first Instance call creates, fills and starts the container and only then
 * stores it. The application's reset hook clears all of this, so a later call builds a new one.
 */
#include "engine/di/ProjectContext.h"

#include "engine/Application.h"
#include "engine/Log.h"

#include <stdexcept>

namespace Engine::DI {

namespace {

struct ProjectState {
    InstallerFactory Factory;
    std::unique_ptr<Container> Root;
    bool Creating = false;
};

ProjectState& State() {
    static ProjectState state;
    // A static initialiser, so the hook is added once, on the first access to the state.
    static const bool hooked = [] {
        Application::AddResetHook([] {
            auto& s = State();
            auto root = std::move(s.Root); // released after the fields are clear
            s.Factory = nullptr;
            s.Creating = false;
            root.reset();
        });
        return true;
    }();
    (void)hooked;
    return state;
}

} // namespace

void ProjectContext::SetInstaller(InstallerFactory factory) { State().Factory = std::move(factory); }

bool ProjectContext::HasInstaller() { return static_cast<bool>(State().Factory); }

bool ProjectContext::Exists() { return State().Root != nullptr; }

Container& ProjectContext::Instance() {
    auto& state = State();
    if (state.Root) return *state.Root;
    if (state.Creating) throw std::logic_error("ProjectContext.Instance() used by its own installer while it is being created");
    state.Creating = true;
    // Clears the flag also when the installer or Start throws, so a later call can try again.
    struct Done {
        ProjectState& S;
        ~Done() { S.Creating = false; }
    } done{state};

    auto root = std::make_unique<Container>();
    if (state.Factory) {
        if (auto installer = state.Factory()) installer->InstallBindings(*root);
    } else {
        Log::Warning("ProjectContext.Instance() no project installer set; the container starts empty");
    }
    root->Start();
    // Until this point Exists is false, and a non-lazy object that calls Instance from its
    // constructor gets the logic_error.
    state.Root = std::move(root);
    return *state.Root;
}

} // namespace Engine::DI
