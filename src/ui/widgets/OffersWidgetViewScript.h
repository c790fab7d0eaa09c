#pragma once

#include "engine/Component.h"

#include <memory>

namespace Engine::UI {
class Button;
}

namespace Quarvel::UI {

class PrettyTimerWithLetters;

// A lobby offer widget: its countdown and its button, filled by the lobby's offer column.
class OffersWidgetViewScript final : public Engine::Component {
public:
    std::shared_ptr<PrettyTimerWithLetters> timer;
    std::shared_ptr<Engine::UI::Button> button;
};

} // namespace Quarvel::UI
