/*
 * Keeps a process-wide start flag and activation count, which return to their defaults when the
 * application runs its reset hooks.
 */
#include "engine/services/SocialSdk.h"

#include "engine/Application.h"

namespace Engine {

namespace {

struct SdkState {
    bool Initialized = false;
    bool FailsToStart = false;
    int Activations = 0;
};

SdkState& State() {
    static SdkState state;
    // A static initialiser runs once, so repeated calls to State() add a single hook.
    static const bool hooked = [] {
        Application::AddResetHook([] { state = SdkState{}; });
        return true;
    }();
    (void)hooked;
    return state;
}

} // namespace

bool SocialSdk::IsInitialized() { return State().Initialized; }

void SocialSdk::Init(std::function<void()> onInitComplete) {
    Application::Instance().MainThread().Post([onInitComplete = std::move(onInitComplete)] {
        auto& state = State();
        if (!state.FailsToStart) state.Initialized = true;
        // Runs after a failed start too, so the callback has to ask IsInitialized() for the
        // outcome.
        if (onInitComplete) onInitComplete();
    });
}

void SocialSdk::ActivateApp() { ++State().Activations; }

int SocialSdk::Activations() { return State().Activations; }

void SocialSdk::SetFailsToStart(bool fails) { State().FailsToStart = fails; }

} // namespace Engine
