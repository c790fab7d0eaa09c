#pragma once

#include "core/IConsentService.h"

#include <functional>

namespace Quarvel::Scenes {

// The consent question for a person at the desktop: the agreement window, opened through the
// window manager. Accepting closes it and lets the start-up go on.
class DesktopAgreementWindow final : public IAgreementWindow {
public:
    void Show(std::function<void()> onAccepted) override;
};

} // namespace Quarvel::Scenes
