#include "core/config/IapConfig.h"

#include "core/config/ConfigEnumNames.h"
#include "core/config/ConfigJson.h"

namespace Quarvel::Configs {

void OffersConfigData::ReadFields(const Json::FieldReader& reader) {
    reader.Optional("enabledOffers", enabledOffers);
    if (const auto* data = reader.Find("Data")) {
        if (!data->is_array()) Json::Fail(reader.PathOf("Data"), "expected a list", *data);
        Data = *data;
    }
    if (const auto* rewards = reader.Find("Rewards")) {
        if (!rewards->is_object()) Json::Fail(reader.PathOf("Rewards"), "expected an object", *rewards);
        Rewards = *rewards;
    }
    reader.Optional("OffersDataSet", OffersDataSet);
}

std::shared_ptr<IapConfig> IapConfig::LoadDefault() { return LoadDefaultAsset<IapConfig>("IapConfig", DefaultResourcePath); }

std::shared_ptr<IapConfig> IapConfig::FromJson(const nlohmann::json& json, const std::string& resourcePath) {
    auto asset = std::make_shared<IapConfig>(resourcePath);
    Json::FieldReader(json, {}).Required("offers", *asset->offers);
    return asset;
}

} // namespace Quarvel::Configs
