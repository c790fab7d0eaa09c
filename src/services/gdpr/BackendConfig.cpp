/*
 * Turns the consent backend's JSON asset into server entries and a site URL, and picks an entry by
 * build type. FromJson is strict about types and throws, while Load logs the problem and returns
 * null, so callers of Load have one failure case to handle. A "Release" key from the environment
 * is applied last and so wins over the asset.
 */
#include "services/gdpr/BackendConfig.h"

#include "engine/Log.h"
#include "engine/resources/Resources.h"

#include <cstdlib>
#include <stdexcept>

namespace com::brasmo::backend {

namespace {

std::string Text(const nlohmann::json& object, const char* name, std::string fallback) {
    const auto found = object.find(name);
    if (found == object.end()) return fallback;
    // A member that is present must be a string: even a JSON null throws here, while a missing one
    // takes the fallback.
    if (!found->is_string()) throw std::runtime_error(std::string("'") + name + "' is not a text");
    return found->get<std::string>();
}

} // namespace

std::shared_ptr<BackendConfig> BackendConfig::FromJson(const nlohmann::json& json, const std::string& resourcePath) {
    if (!json.is_object()) throw std::runtime_error(resourcePath + ": not an object");
    auto config = std::make_shared<BackendConfig>();
    config->_siteUrl = Text(json, "_siteUrl", {});
    const auto servers = json.find("_serverConfigs");
    if (servers != json.end()) {
        if (!servers->is_array()) throw std::runtime_error(resourcePath + ": '_serverConfigs' is not a list");
        for (const auto& entry : *servers) {
            if (!entry.is_object()) throw std::runtime_error(resourcePath + ": a server config is not an object");
            ServerConfig server;
            server._buildType = Text(entry, "_buildType", server._buildType);
            server._url = Text(entry, "_url", {});
            server._key = Text(entry, "_key", {});
            config->_serverConfigs.push_back(std::move(server));
        }
    }
    // Only the key is replaced, and only in entries the asset already holds: without a "Release"
    // entry the variable changes nothing. An empty variable counts as unset, so it can't blank a
    // key.
    const char* key = std::getenv(ReleaseKeyVariable);
    if (key != nullptr && *key != '\0') {
        for (auto& server : config->_serverConfigs) {
            if (server._buildType == "Release") server._key = key;
        }
    }
    return config;
}

std::shared_ptr<BackendConfig> BackendConfig::Load() {
    try {
        auto config = Engine::Resources::Load<BackendConfig>(ResourcePath);
        if (!config) Engine::Log::Error("BackendConfig.Load() no asset at '{}'", ResourcePath);
        return config;
    } catch (const std::exception& e) {
        Engine::Log::Error("BackendConfig.Load() {}", e.what());
        return nullptr;
    }
}

const ServerConfig* BackendConfig::GetServerConfig(std::string_view buildType) const {
    for (const auto& server : _serverConfigs) {
        // The pointer leads into _serverConfigs, so it is good only while this config lives and
        // the list stays unchanged.
        if (server._buildType == buildType) return &server;
    }
    return nullptr;
}

} // namespace com::brasmo::backend
