/*
 * Reads the outside services' settings and supplies the application id with a fallback. The asset
 * owns one settings object, which FromJson fills in place from the "services" field.
 */
#include "core/config/ServicesConfigAsset.h"

#include "core/config/ConfigJson.h"

#include <algorithm>
#include <cctype>

namespace Quarvel::Configs {

std::function<std::string()> ServicesConfigData::ApplicationIdentifier = [] { return std::string("com.ostrel.quarvel"); };

std::string ServicesConfigData::AppsFlyerAppID() const {
    // std::all_of is true for an empty range, so an empty id counts as blank, as does one of
    // spaces only. The cast is needed because std::isspace is undefined for negative char values.
    const bool blank =
        std::all_of(appsFlyerAppID.begin(), appsFlyerAppID.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
    // Calling an empty std::function would throw, so an unset identifier source gives an empty
    // string instead.
    if (blank) return ApplicationIdentifier ? ApplicationIdentifier() : std::string();
    return appsFlyerAppID;
}

void ServicesConfigData::ReadFields(const Json::FieldReader& reader) {
    reader.Optional("configName", configName);
    reader.Optional("vorskAppId", vorskAppId);
    reader.Optional("vorskAppSecret", vorskAppSecret);
    reader.Optional("trunvelAppId", trunvelAppId);
    reader.Optional("appsFlyerDevKey", appsFlyerDevKey);
    reader.Optional("appsFlyerAppID", appsFlyerAppID);
    reader.Optional("adNetworkAppKey", adNetworkAppKey);
    reader.Optional("connectionTestUrl", connectionTestUrl);
}

std::shared_ptr<ServicesConfigAsset> ServicesConfigAsset::LoadDefault() {
    return LoadDefaultAsset<ServicesConfigAsset>("ServicesConfigAsset", DefaultResourcePath);
}

std::shared_ptr<ServicesConfigAsset> ServicesConfigAsset::FromJson(const nlohmann::json& json, const std::string& resourcePath) {
    auto asset = std::make_shared<ServicesConfigAsset>(resourcePath);
    Json::FieldReader(json, {}).Required("services", *asset->services);
    return asset;
}

} // namespace Quarvel::Configs
