#pragma once

#include "core/config/ConfigAsset.h"
#include "core/config/IConfigDataProvider.h"
#include "core/config/OffersDataSet.h"
#include "meta/OfferType.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Quarvel::Configs {

namespace Json {
class FieldReader;
}

// The offers configuration. The run-time offer records and the reward bundles belong to the
// offers and definitions code, which decode `Data` and `Rewards` (kept here as authored JSON).
struct OffersConfigData {
    std::vector<Core::State::OfferType> enabledOffers;
    nlohmann::json Data = nlohmann::json::array();
    Quarvel::Configs::OffersDataSet OffersDataSet;
    nlohmann::json Rewards = nlohmann::json::object();

    void ReadFields(const Json::FieldReader& reader);
};

class IapConfig : public ConfigAsset, public IConfigDataProvider<OffersConfigData> {
public:
    static constexpr const char* DefaultResourcePath = "Configs/IapConfig";

    explicit IapConfig(std::string resourcePath = DefaultResourcePath) : ConfigAsset(std::move(resourcePath)) {}

    static std::shared_ptr<IapConfig> LoadDefault();
    // {"offers": {"enabledOffers": [...], "Data": [...], "OffersDataSet": {...}, "Rewards": {...}}}
    static std::shared_ptr<IapConfig> FromJson(const nlohmann::json& json, const std::string& resourcePath);

    std::shared_ptr<OffersConfigData> GetConfigData() override { return offers; }

    std::shared_ptr<OffersConfigData> offers = std::make_shared<OffersConfigData>();
};

} // namespace Quarvel::Configs
