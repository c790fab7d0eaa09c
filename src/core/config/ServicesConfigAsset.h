#pragma once

#include "core/config/ConfigAsset.h"
#include "core/config/IConfigDataProvider.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

namespace Quarvel::Configs {

namespace Json {
class FieldReader;
}

// Keys of the outside services for one build. They are secrets of the build: never log them.
class ServicesConfigData {
public:
    // The installed application's identifier, the fallback of a blank AppsFlyer application id.
    // The device services set it; until then it is the desktop build's identifier.
    static std::function<std::string()> ApplicationIdentifier;

    const std::string& ConfigName() const { return configName; }
    const std::string& VorskAppId() const { return vorskAppId; }
    const std::string& VorskAppSecret() const { return vorskAppSecret; }
    const std::string& TrunvelAppId() const { return trunvelAppId; }
    const std::string& AppsFlyerDevKey() const { return appsFlyerDevKey; }
    std::string AppsFlyerAppID() const;
    const std::string& AdNetworkAppKey() const { return adNetworkAppKey; }

    void ReadFields(const Json::FieldReader& reader);

    std::string configName;
    std::string vorskAppId;
    std::string vorskAppSecret;
    std::string trunvelAppId;
    std::string appsFlyerDevKey;
    std::string appsFlyerAppID;
    std::string adNetworkAppKey;
    // The network check's address (plain http, its status alone is read); empty: no check.
    std::string connectionTestUrl;
};

class ServicesConfigAsset : public ConfigAsset, public IConfigDataProvider<ServicesConfigData> {
public:
    static constexpr const char* DefaultResourcePath = "Configs/ServicesConfigAsset";

    explicit ServicesConfigAsset(std::string resourcePath = DefaultResourcePath) : ConfigAsset(std::move(resourcePath)) {}

    static std::shared_ptr<ServicesConfigAsset> LoadDefault();
    // {"services": {"configName": ..., "adNetworkAppKey": ...}}
    static std::shared_ptr<ServicesConfigAsset> FromJson(const nlohmann::json& json, const std::string& resourcePath);

    std::shared_ptr<ServicesConfigData> GetConfigData() override { return services; }

    std::shared_ptr<ServicesConfigData> services = std::make_shared<ServicesConfigData>();
};

} // namespace Quarvel::Configs
