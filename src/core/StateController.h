#pragma once

#include "core/AController.h"

namespace Quarvel::Core {

class GameState;

// Base of the state controllers, owned by GameState under a fixed key. After each change of its
// saved state a controller calls Owner.Save().
template <typename T>
class StateController : public AController<T>, public IStateController {
public:
    explicit StateController(GameState& owner) : Owner(owner) {}

    // Without overrides the element is written empty and ignored on loading.
    void Load(const pugi::xml_node& /*node*/) override {}
    void PostLoad() override {}
    void Save(pugi::xml_node& /*element*/) override {}
    void OnAppFocus(bool /*focus*/) override {}

    GameState& Owner;
};

} // namespace Quarvel::Core
