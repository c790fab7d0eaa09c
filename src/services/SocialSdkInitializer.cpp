/*
 * Starts the social SDK at most once per component and, on success, activates the app and raises
 * OnInitialized.
 */
#include "services/SocialSdkInitializer.h"

#include "engine/Log.h"
#include "engine/services/SocialSdk.h"

namespace Quarvel::Services {

void SocialSdkInitializer::Initialize() {
    if (started) return;
    // Set before the SDK answers, so a call during a pending start does nothing; it also stays set
    // after a failure, so there is no retry.
    started = true;
    if (Engine::SocialSdk::IsInitialized()) {
        OnInitComplete();
        return;
    }
    std::weak_ptr<SocialSdkInitializer> weak = SharedFromThis<SocialSdkInitializer>();
    Engine::SocialSdk::Init([weak] {
        if (auto self = weak.lock(); Engine::IsAlive(self)) self->OnInitComplete();
    });
}

void SocialSdkInitializer::OnInitComplete() {
    if (!Engine::SocialSdk::IsInitialized()) {
        Engine::Log::Error("SocialSdkInitializer: Failed to Initialize the social SDK");
        return;
    }
    Engine::SocialSdk::ActivateApp();
    _isInitialized = true;
    // The handlers are moved out first, so one that subscribes again during Invoke is not wiped by
    // Clear.
    auto subscribers = std::move(OnInitialized);
    OnInitialized.Clear();
    subscribers.Invoke();
}

} // namespace Quarvel::Services
