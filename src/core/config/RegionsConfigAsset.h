/*
 * Wraps the regions layout as a config asset and hands it out through the config provider
 * interface.
 */
#pragma once

#include "core/config/ConfigAsset.h"
#include "core/config/IConfigDataProvider.h"
#include "core/config/RegionsConfigData.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace Quarvel::Configs {

class RegionsConfigAsset : public ConfigAsset, public IConfigDataProvider<RegionsConfigData> {
public:
    static constexpr const char* DefaultResourcePath = "Configs/RegionsConfigAsset";

    explicit RegionsConfigAsset(std::string resourcePath = DefaultResourcePath) : ConfigAsset(std::move(resourcePath)) {}

    static std::shared_ptr<RegionsConfigAsset> LoadDefault();
    // {"configData": {"regions": [...]}}
    static std::shared_ptr<RegionsConfigAsset> FromJson(const nlohmann::json& json, const std::string& resourcePath);

    // The caller shares ownership with the asset, so the data can outlive it, and a change made
    // through either is seen by both.
    std::shared_ptr<RegionsConfigData> GetConfigData() override { return configData; }

    // Never null after construction, which FromJson relies on when it dereferences it.
    std::shared_ptr<RegionsConfigData> configData = std::make_shared<RegionsConfigData>();
};

} // namespace Quarvel::Configs
