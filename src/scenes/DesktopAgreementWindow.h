#pragma once

#include "core/IConsentService.h"

#include <functional>

namespace Quarvel::Scenes {

// The consent question for a person at the desktop: the agreement window's blueprint with its
// accept button. Accepting closes it and lets the start-up go on.
class DesktopAgreementWindow final : public IAgreementWindow {
public:
    static constexpr const char* BlueprintPath = "UserInterface/Blueprints/AgreementWindow";

    void Show(std::function<void()> onAccepted) override;
};

} // namespace Quarvel::Scenes
