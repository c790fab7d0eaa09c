#pragma once

#include "core/IConsentService.h"

namespace Quarvel::Scenes {

// Headless there is nobody to accept the policy: showing the window ends the run with a
// non-zero status and says how to accept it.
class HeadlessAgreementWindow final : public IAgreementWindow {
public:
    static constexpr int ExitCode = 2;
    void Show(std::function<void()> onAccepted) override;
};

} // namespace Quarvel::Scenes
