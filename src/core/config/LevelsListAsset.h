#pragma once

#include "core/config/ConfigAsset.h"
#include "core/config/DeckAssets.h"
#include "core/config/IConfigDataProvider.h"
#include "core/config/LevelConfigData.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quarvel::Configs {

// The level list with its goals and fixed orders, and the client and placement decks of the
// order generation.
class LevelsListAsset : public ConfigAsset, public IConfigDataProvider<LevelsListConfigData> {
public:
    static constexpr const char* DefaultResourcePath = "Configs/LevelsListAsset";
    // The level-list spreadsheet, a setting of the authoring tool (never built in).
    static std::string SheetsUrl;

    explicit LevelsListAsset(std::string resourcePath = DefaultResourcePath) : ConfigAsset(std::move(resourcePath)) {}

    static std::shared_ptr<LevelsListAsset> LoadDefault();
    static std::shared_ptr<LevelsListAsset> FromJson(const nlohmann::json& json, const std::string& resourcePath);
    nlohmann::json ToJson() const;

    // A new record whose list holds the asset's own rows.
    std::shared_ptr<LevelsListConfigData> GetConfigData() override;
    // Stores imported rows, stamps the import time and validates.
    void SetConfigData(const LevelsListConfigData& data);
    // Caps each goal's clients at the level's orders, then fills missing level ids.
    void Validate();

    std::vector<std::shared_ptr<LevelConfigData>> levels;
    std::int64_t lastUpdateUtc = 0;
    std::shared_ptr<IDDeckAsset> ClientsDeck;
    std::shared_ptr<IDDeckAsset> PlacementDeck;
};

} // namespace Quarvel::Configs
