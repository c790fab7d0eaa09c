/*
 * Reads tier counts from a JSON resource into a map and answers lookups from that map alone. One
 * malformed item fails the whole load, so a caller gets either complete counts or null.
 */
#include "core/persistence/UpgradeShopTiers.h"

#include "engine/Log.h"
#include "engine/resources/Resources.h"

#include <stdexcept>

namespace Quarvel::Utils {

std::shared_ptr<UpgradeShopAssetTiers> UpgradeShopAssetTiers::Load(const std::string& resourcePath) {
    try {
        const auto json = Engine::Resources::LoadJson(resourcePath);
        if (!json) {
            Engine::Log::Warning("UpgradeShopAssetTiers.Load() no asset at '{}'", resourcePath);
            return nullptr;
        }
        const auto items = json->find("items");
        if (items == json->end() || !items->is_object()) throw std::runtime_error("\"items\" is not an object");
        std::map<std::string, int> tiers;
        for (const auto& [id, item] : items->items()) {
            const auto list = item.is_object() ? item.find("tiers") : item.end();
            // The object test comes first, and the comparison with end() guards the dereference of
            // `list`.
            if (!item.is_object() || list == item.end() || !list->is_array()) throw std::runtime_error("item '" + id + "' has no \"tiers\" array");
            tiers[id] = static_cast<int>(list->size());
        }
        return std::make_shared<UpgradeShopAssetTiers>(std::move(tiers));
    } catch (const std::exception& e) {
        Engine::Log::Error("UpgradeShopAssetTiers.Load() '{}': {}", resourcePath, e.what());
        // The migration takes null as "no shop" and keeps the saved tiers.
        return nullptr;
    }
}

std::optional<int> UpgradeShopAssetTiers::TiersCount(const std::string& id) const {
    const auto found = _tiers.find(id);
    // An unknown item gives nothing, which differs from a known item with 0 tiers.
    if (found == _tiers.end()) return std::nullopt;
    return found->second;
}

} // namespace Quarvel::Utils
