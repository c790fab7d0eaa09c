/*
 * Records that the player chose to rate the game, then asks the device to open the store page.
 */
#include "meta/rewards/RateUsController.h"

#include "core/GameState.h"
#include "core/config/ServicesConfigAsset.h"
#include "engine/Log.h"
#include "engine/device/Device.h"

namespace Quarvel::Core::State {

std::string RateUsController::StorePageUrl() {
    const auto& id = Configs::ServicesConfigData::ApplicationIdentifier;
    // An unset identifier source leaves just the prefix.
    return std::string(StorePagePrefix) + (id ? id() : std::string());
}

void RateUsController::ShowRateUsActivity() {
    // Saved before the page opens, and kept even when opening fails.
    state.IsRater = true;
    Owner.Save();
    if (!Engine::Device::Services().OpenUrl(StorePageUrl()))
        Engine::Log::Warning("RateUsController.ShowRateUsActivity() the store page was not opened");
}

void RateUsController::Load(const pugi::xml_node& node) { state.Load(node); }

void RateUsController::Save(pugi::xml_node& element) { state.Save(element); }

} // namespace Quarvel::Core::State
