#pragma once

#include "engine/ui/UIBehaviour.h"

namespace Quarvel::UI {

// The lobby's journal button: a click opens the upgrades journal.
class UpgradesButtonWidget final : public Engine::UI::UIBehaviour {
public:
    QUARVEL_UI_CLONEABLE(UpgradesButtonWidget)

protected:
    void Start() override;
};

} // namespace Quarvel::UI
