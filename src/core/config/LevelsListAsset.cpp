/*
 * Loads, saves and corrects the level list. FromJson builds an asset from stored JSON and refuses
 * missing goals or impossible values, but does not adjust the rows itself. Imported rows come in
 * through SetConfigData, which stamps the time and runs Validate, the step that caps goals and
 * fills level ids. The rows are shared pointers, so records handed out or taken in refer to the
 * same levels as the asset.
 */
#include "core/config/LevelsListAsset.h"

#include "core/config/ConfigJson.h"
#include "core/config/LevelValuesCheck.h"
#include "core/utils/Format.h"
#include "engine/Application.h"
#include "engine/Log.h"

#include <chrono>

namespace Quarvel::Configs {

std::string LevelsListAsset::SheetsUrl;

namespace {

std::int64_t UtcUnixSeconds() {
    const auto now = Engine::Application::Instance().Clock().UtcNow();
    return std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
}

// A deck is stored as its resource path, or as null when there is none.
void WriteDeck(nlohmann::json& out, const char* name, const std::shared_ptr<IDDeckAsset>& deck) {
    out[name] = deck ? nlohmann::json(deck->ResourcePath()) : nlohmann::json();
}

} // namespace

std::shared_ptr<LevelsListAsset> LevelsListAsset::LoadDefault() { return LoadDefaultAsset<LevelsListAsset>("LevelsListAsset", DefaultResourcePath); }

std::shared_ptr<LevelsListAsset> LevelsListAsset::FromJson(const nlohmann::json& json, const std::string& resourcePath) {
    auto asset = std::make_shared<LevelsListAsset>(resourcePath);
    const Json::FieldReader reader(json, {});
    reader.Required("levels", asset->levels);
    reader.Optional("lastUpdateUtc", asset->lastUpdateUtc);
    reader.AssetRef("ClientsDeck", asset->ClientsDeck, false);
    reader.AssetRef("PlacementDeck", asset->PlacementDeck, false);
    // Every reader of a row relies on its goals.
    for (std::size_t i = 0; i < asset->levels.size(); ++i) {
        if (!asset->levels[i]->Goals) {
            Json::Fail(Json::Member(Json::Element("levels", i), "Goals"), "missing field", nlohmann::json());
        }
    }
    // A value the game cannot run with fails here, named (the loader adds the asset's path).
    CheckLevelValues(asset->levels);
    return asset;
}

nlohmann::json LevelsListAsset::ToJson() const {
    nlohmann::json out = nlohmann::json::object();
    out["levels"] = Json::Write(levels);
    out["lastUpdateUtc"] = lastUpdateUtc;
    WriteDeck(out, "ClientsDeck", ClientsDeck);
    WriteDeck(out, "PlacementDeck", PlacementDeck);
    return out;
}

std::shared_ptr<LevelsListConfigData> LevelsListAsset::GetConfigData() {
    auto data = std::make_shared<LevelsListConfigData>();
    // Copies the list of pointers, not the levels: adding a row to the record leaves the asset
    // alone, while editing a level through it changes the asset too.
    data->Levels = levels;
    return data;
}

void LevelsListAsset::SetConfigData(const LevelsListConfigData& data) {
    // The rows stay shared with data, so the corrections made by Validate show in the caller's
    // levels as well.
    levels = data.Levels;
    lastUpdateUtc = UtcUnixSeconds();
    Validate();
}

void LevelsListAsset::Validate() {
    // Runs first, so that the order counts summed below are known not to be negative.
    CheckLevelValues(levels);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        auto& level = *levels[i];
        // A row without goals cannot be corrected; say which one instead of failing blindly.
        if (!level.Goals) {
            throw std::invalid_argument(Core::Utils::Format("LevelsListAsset.Validate() Level #{0} (Id {1}) has no goals", i, level.Id));
        }
        const std::int32_t sum = level.SingleOrders + level.DoubleOrders;
        // With 3 single and 2 double orders the sum is 5, so a CallsCount of 7 is logged and
        // lowered to 5, while 4 stays.
        if (level.Goals->CallsCount > sum) {
            Engine::Log::Error(Core::Utils::Format("Level #{0} goal ClientsCount={1} > ({2}+{3}). Change to {4}", i, level.Goals->CallsCount,
                                                   level.SingleOrders, level.DoubleOrders, sum));
            level.Goals->CallsCount = sum;
        }
    }
    // Ids are filled only after every row has passed the goals test.
    for (auto& level : levels) level->Validate();
}

} // namespace Quarvel::Configs
