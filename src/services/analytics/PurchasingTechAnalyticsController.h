#pragma once

#include "engine/di/Container.h"
#include "services/analytics/AnalyticsServices.h"
#include "services/analytics/PurchasingAnalyticsPersistentData.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Quarvel::Core::State {
class ProgressController;
}
namespace Quarvel::Events {
struct Purchase_Started;
struct Purchase_Complete;
struct Purchase_Done;
struct PurchasingError;
struct State_AppFocus;
struct Window_Hide;
} // namespace Quarvel::Events

namespace Quarvel::Purchasing::Analytics {

struct PurchasingAnalyticsEvents {
    static constexpr const char* PurchasingAudit = "purchasing_audit";
};

// Follows each purchase from the button to its end and sends it as one "purchasing_audit"
// event. The record lives in a data file, so what a run leaves unsent goes at the next start.
class PurchasingTechAnalyticsController {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<Services::AnalyticsServices>, std::shared_ptr<Core::State::ProgressController>,
                                      std::shared_ptr<TechAnalyticsPersistentDataProvider>>;

    // Sends what the previous run left, then listens to the purchase and focus events.
    PurchasingTechAnalyticsController(std::shared_ptr<Services::AnalyticsServices> analyticsServices,
                                      std::shared_ptr<Core::State::ProgressController> progressController,
                                      std::shared_ptr<TechAnalyticsPersistentDataProvider> dataProvider);
    ~PurchasingTechAnalyticsController();
    PurchasingTechAnalyticsController(const PurchasingTechAnalyticsController&) = delete;
    PurchasingTechAnalyticsController& operator=(const PurchasingTechAnalyticsController&) = delete;

    // The four working values, removed before sending.
    static constexpr const char* ignoredParams[] = {"start_time", "focus_loose_time", "focus_restore_time", "end_time"};

private:
    void OnPurchaseStarted(const Events::Purchase_Started& e);
    void OnAppFocus(const Events::State_AppFocus& e);
    void OnPurchaseComplete(const Events::Purchase_Complete& e);
    void OnPurchaseDone(const Events::Purchase_Done& e);
    void OnPurchasingError(const Events::PurchasingError& e);
    void OnWindowHide(const Events::Window_Hide& e);

    Utils::Analytics::SerializableParams& Record();
    void SetValue(const std::string& key, std::string value);
    void SaveWhenStarted();
    void Send();
    std::string Now() const;

    std::shared_ptr<Services::AnalyticsServices> analyticsServices;
    std::shared_ptr<Core::State::ProgressController> progressController;
    std::shared_ptr<TechAnalyticsPersistentDataProvider> dataProvider;
};

} // namespace Quarvel::Purchasing::Analytics
