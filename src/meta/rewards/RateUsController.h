#pragma once

#include "core/StateController.h"
#include "core/persistence/CoreStates.h"

#include <string>

namespace Quarvel::Core::State {

// State controller "rate_us": remembers that the player went to rate the game and opens the
// store page. Nothing else depends on the flag.
class RateUsController final : public StateController<RateUsController> {
public:
    explicit RateUsController(GameState& owner) : StateController<RateUsController>(owner) {}

    static constexpr const char* StorePagePrefix = "market://details?id=";
    static std::string StorePageUrl();

    bool IsRater() const { return state.IsRater; }
    void ShowRateUsActivity();

    void Load(const pugi::xml_node& node) override;
    void Save(pugi::xml_node& element) override;

private:
    RateUs::State state;
};

} // namespace Quarvel::Core::State
