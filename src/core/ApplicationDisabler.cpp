/*
 * Passes quit requests to the engine's Application and remembers why the program ended. The stored
 * text lives in a function-local static that both Quit with a reason and QuitReason reach through
 * Reason, and an application reset clears it.
 */
#include "core/ApplicationDisabler.h"

#include "engine/Application.h"
#include "engine/Log.h"

namespace Quarvel::Utils {

namespace {
std::string& Reason() {
    static std::string reason;
    // Initialising this static adds the reset hook once, on the first call, however often Reason
    // is called later.
    static const bool hooked = [] {
        Engine::Application::AddResetHook([] { reason.clear(); });
        return true;
    }();
    (void)hooked;
    return reason;
}
} // namespace

void ApplicationDisabler::Quit() { Engine::Application::Instance().Quit(0); }

void ApplicationDisabler::Quit(int exitCode, std::string_view reason) {
    // An empty reason is neither logged nor stored, so text kept by an earlier call stays.
    if (!reason.empty()) {
        Engine::Log::Error(reason);
        // Stored before the quit below, so code that runs during the quit can already read it.
        Reason() = std::string(reason);
    }
    Engine::Application::Instance().Quit(exitCode);
}

// Returns a reference to the shared string, so a later Quit with a reason or a reset changes what
// the caller sees; copy it to keep it.
const std::string& ApplicationDisabler::QuitReason() { return Reason(); }

} // namespace Quarvel::Utils
