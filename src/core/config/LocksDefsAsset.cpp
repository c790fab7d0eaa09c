/*
 * Reads the table of locks from JSON into the record the asset creates for itself; GetConfigData
 * then hands out that same record, not a copy.
 */
#include "core/config/LocksDefsAsset.h"

#include "core/config/ConfigEnumNames.h"
#include "core/config/ConfigJson.h"

namespace Quarvel::Configs {

std::shared_ptr<LocksDefsAsset> LocksDefsAsset::LoadDefault() { return LoadDefaultAsset<LocksDefsAsset>("LocksDefsAsset", DefaultResourcePath); }

std::shared_ptr<LocksDefsAsset> LocksDefsAsset::FromJson(const nlohmann::json& json, const std::string& resourcePath) {
    auto asset = std::make_shared<LocksDefsAsset>(resourcePath);
    Json::FieldReader(json, {}).Required("locks", asset->locks->Locks);
    return asset;
}

} // namespace Quarvel::Configs
