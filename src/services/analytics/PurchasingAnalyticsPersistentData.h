#pragma once

#include "core/persistence/PersistentDataBase.h"
#include "core/persistence/PersistentDataProvider.h"
#include "core/utils/SerializableParams.h"
#include "engine/di/Container.h"

#include <memory>

namespace Quarvel::Purchasing::Analytics {

// The purchase audit kept across restarts, so that a purchase the application did not see end
// is still reported at the next start.
class PurchasingAnalyticsPersistentData final : public Core::PersistentDataBase {
public:
    Utils::Analytics::SerializableParamsDictionary techEventSerializableParamsDict;

protected:
    int LocalVersion() const override { return 1; }
    void WriteFields(nlohmann::ordered_json& json) const override;
    void ReadFields(const nlohmann::ordered_json& json) override;
};

// The data file "PurchasingTechAnalytics".
class TechAnalyticsPersistentDataProvider final : public Core::PersistentDataProvider<PurchasingAnalyticsPersistentData> {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<Core::DataSaverFactory>, std::shared_ptr<Core::IMigratorFactory>>;

    TechAnalyticsPersistentDataProvider(const std::shared_ptr<Core::DataSaverFactory>& saverFactory,
                                        const std::shared_ptr<Core::IMigratorFactory>& migratorFactory)
        : PersistentDataProvider(*saverFactory, {}, *migratorFactory, Core::PersistentDataFileName::PurchasingTechAnalytics) {}
};

} // namespace Quarvel::Purchasing::Analytics
