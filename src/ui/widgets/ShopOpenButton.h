#pragma once

#include "engine/Component.h"

#include <string>

namespace Quarvel::UI {

// Opens the shop with its source when the button on the same object is clicked (the crystal
// counter's plus).
class ShopOpenButton final : public Engine::Component {
public:
    std::string source = "lobby_to_bank";

    void Open();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Quarvel::UI
