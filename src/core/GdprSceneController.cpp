/*
 * Start either activates the entry point at once, when the policy is already accepted, or opens
 * the agreement window and leaves activation to its callback. Both paths end in Finish. Without a
 * consent service, or a window when one is needed, it logs an error and the entry point stays as
 * it was.
 */
#include "core/GdprSceneController.h"

#include "engine/Log.h"

namespace Quarvel {

void GdprSceneController::Start() {
    if (!consent) {
        Engine::Log::Error("GdprSceneController.Start() no consent service");
        return;
    }
    using State = IConsentService::PolicyStateType;
    const State state = consent->PolicyState();
    if (!consent->BackendUpToDate() && state != State::None && state != State::Outdated) consent->UploadToServer();
    if (state == State::Accepted) {
        consent->CheckNewPolicy();
        Finish();
        return;
    }
    if (!agreement) {
        Engine::Log::Error("GdprSceneController.Start() no consent window; the start-up waits for consent");
        return;
    }
    // The callback holds the controller weakly, so a stored callback neither keeps it alive nor
    // acts on a destroyed one.
    std::weak_ptr<GdprSceneController> self = SharedFromThis<GdprSceneController>();
    agreement->Show([self] {
        auto controller = self.lock();
        if (!Engine::IsAlive(controller)) return;
        controller->consent->AcceptPolicy();
        controller->Finish();
    });
}

void GdprSceneController::Finish() {
    if (entryPoint) entryPoint->SetActive(true);
}

} // namespace Quarvel
