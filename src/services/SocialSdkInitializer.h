#pragma once

#include "engine/Component.h"
#include "engine/Signal.h"

namespace Quarvel::Services {

// Starts the social SDK once and tells it of the application's activation.
class SocialSdkInitializer final : public Engine::Component {
public:
    void Initialize();

    bool IsInitialized() const { return _isInitialized; }
    // Raised once when the SDK has started; its subscribers are dropped afterwards.
    Engine::Signal<> OnInitialized;

private:
    void OnInitComplete();

    bool started = false;
    bool _isInitialized = false;
};

} // namespace Quarvel::Services
