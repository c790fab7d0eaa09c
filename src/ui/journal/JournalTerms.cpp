/*
 * Builds localization paths from the last segment of the city shop's resource path, so "A/B" gives
 * "B", with the default path used when there is no shop.
 */
#include "ui/journal/JournalTerms.h"

#include "game/upgrades/UpgradeSeams.h"
#include "game/upgrades/UpgradeShop.h"

namespace Quarvel::UI {

std::string JournalTerms::ShopName() {
    const auto shop = Game::UpgradeSeams::CityShop();
    std::string path = shop ? shop->ResourcePath() : std::string(Game::UpgradeShop::DefaultPath);
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string JournalTerms::LocalePath(const std::string& item) { return "CitysUpgrades/" + ShopName() + "/" + item + "/"; }

} // namespace Quarvel::UI
