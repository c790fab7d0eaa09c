#pragma once

#include "engine/Object.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace com::brasmo::backend {

// One backend of a build type. The key signs requests: it is a deployment secret, never logged
// and never committed.
class ServerConfig {
public:
    const std::string& BuildType() const { return _buildType; }
    const std::string& URL() const { return _url; }
    const std::string& Key() const { return _key; }
    // Both an address and a key: requests can be made.
    bool IsUsable() const { return !_url.empty() && !_key.empty(); }

    std::string _buildType = "QA";
    std::string _url;
    std::string _key;
};

// The consent backend's configuration asset, "Configs/BackendConfig".
class BackendConfig : public Engine::Object {
public:
    static constexpr const char* ResourcePath = "Configs/BackendConfig";
    static constexpr const char* ACCEPT_METHOD = "/policy/accept";
    static constexpr const char* REJECT_METHOD = "/policy/reject";
    static constexpr const char* PRIVACY_STATE_PREFS_KEY = "com.brasmo.gdpr.state";
    static constexpr const char* PRIVACY_UPDATE_TIMESTAMP_PREFS_KEY = "com.brasmo.gdpr.update_time";
    static constexpr const char* BACKEND_UP_TO_DATE_PREFS_KEY = "com.brasmo.gdpr.backend_up_to_date";
    static constexpr const char* USER_ID_PREFS_KEY = "com.brasmo.gdpr.user";
    // A deployment may give the "Release" key here instead of in the asset.
    static constexpr const char* ReleaseKeyVariable = "QUARVEL_BACKEND_KEY";

    // The asset, or null (logged) when it is missing or malformed.
    static std::shared_ptr<BackendConfig> Load();
    // {"_serverConfigs": [{"_buildType", "_url", "_key"}], "_siteUrl"}
    static std::shared_ptr<BackendConfig> FromJson(const nlohmann::json& json, const std::string& resourcePath);

    // The first entry of the build type, or null.
    const ServerConfig* GetServerConfig(std::string_view buildType) const;
    // The maker's web site; its terms and privacy pages are "/terms" and "/privacy" on it.
    const std::string& SiteUrl() const { return _siteUrl; }

    std::vector<ServerConfig> _serverConfigs;
    std::string _siteUrl;
};

} // namespace com::brasmo::backend
