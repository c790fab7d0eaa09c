#pragma once

#include "core/config/ConfigAsset.h"
#include "core/config/IConfigDataProvider.h"
#include "core/config/PushNotificationsDataSet.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace Quarvel::Configs {

class NotificationsListAsset : public ConfigAsset, public IConfigDataProvider<PushNotificationsDataSet> {
public:
    static constexpr const char* DefaultResourcePath = "Configs/NotificationsListAsset";
    // The push-notification spreadsheet, a setting of the authoring tool (never built in).
    static std::string SheetsUrl;

    explicit NotificationsListAsset(std::string resourcePath = DefaultResourcePath) : ConfigAsset(std::move(resourcePath)) {}

    static std::shared_ptr<NotificationsListAsset> LoadDefault();
    // {"config": {"NotificationsList": [...], "TimeSlotsList": [...]}, "lastUpdateUtc": seconds}
    static std::shared_ptr<NotificationsListAsset> FromJson(const nlohmann::json& json, const std::string& resourcePath);
    nlohmann::json ToJson() const;

    std::shared_ptr<PushNotificationsDataSet> GetConfigData() override { return config; }
    // Keeps the data set itself and stamps the import time.
    void SetConfigData(std::shared_ptr<PushNotificationsDataSet> data);

    std::shared_ptr<PushNotificationsDataSet> config = std::make_shared<PushNotificationsDataSet>();
    std::int64_t lastUpdateUtc = 0;
};

} // namespace Quarvel::Configs
