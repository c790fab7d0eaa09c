#pragma once

#include <functional>

namespace Engine {

// The social SDK, kept local: it starts (its completion comes on the next frame, on the main
// thread) and records the application's activation.
class SocialSdk {
public:
    static bool IsInitialized();
    static void Init(std::function<void()> onInitComplete);
    static void ActivateApp();
    static int Activations();
    // Makes the next start fail (tests).
    static void SetFailsToStart(bool fails);
};

} // namespace Engine
