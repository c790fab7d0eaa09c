/*
 * Loads the regions asset from its default path or builds it from a parsed JSON document.
 */
#include "core/config/RegionsConfigAsset.h"

#include "core/config/ConfigJson.h"

namespace Quarvel::Configs {

std::shared_ptr<RegionsConfigAsset> RegionsConfigAsset::LoadDefault() {
    return LoadDefaultAsset<RegionsConfigAsset>("RegionsConfigAsset", DefaultResourcePath);
}

std::shared_ptr<RegionsConfigAsset> RegionsConfigAsset::FromJson(const nlohmann::json& json, const std::string& resourcePath) {
    auto asset = std::make_shared<RegionsConfigAsset>(resourcePath);
    // The data object made by the asset's constructor is filled in place, not replaced.
    Json::FieldReader(json, {}).Required("configData", *asset->configData);
    return asset;
}

} // namespace Quarvel::Configs
