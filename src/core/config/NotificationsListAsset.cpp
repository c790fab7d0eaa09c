/*
 * Loads and saves the push-notification data set together with the time of its last import.
 * FromJson fills the record the asset already owns, while SetConfigData replaces that record with
 * the caller's, which can stay shared from then on.
 */
#include "core/config/NotificationsListAsset.h"

#include "core/config/ConfigJson.h"
#include "engine/Application.h"

#include <chrono>

namespace Quarvel::Configs {

std::string NotificationsListAsset::SheetsUrl;

std::shared_ptr<NotificationsListAsset> NotificationsListAsset::LoadDefault() {
    return LoadDefaultAsset<NotificationsListAsset>("NotificationsListAsset", DefaultResourcePath);
}

std::shared_ptr<NotificationsListAsset> NotificationsListAsset::FromJson(const nlohmann::json& json, const std::string& resourcePath) {
    auto asset = std::make_shared<NotificationsListAsset>(resourcePath);
    const Json::FieldReader reader(json, {});
    reader.Required("config", *asset->config);
    reader.Optional("lastUpdateUtc", asset->lastUpdateUtc);
    return asset;
}

nlohmann::json NotificationsListAsset::ToJson() const {
    nlohmann::json out = nlohmann::json::object();
    out["config"] = Json::Write(*config);
    out["lastUpdateUtc"] = lastUpdateUtc;
    return out;
}

void NotificationsListAsset::SetConfigData(std::shared_ptr<PushNotificationsDataSet> data) {
    // ToJson dereferences config, so data must not be null.
    config = std::move(data);
    const auto now = Engine::Application::Instance().Clock().UtcNow();
    // Whole seconds; the fraction is cut off, so 12.9 becomes 12.
    lastUpdateUtc = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
}

} // namespace Quarvel::Configs
