#pragma once

#include "engine/di/Container.h"
#include "services/analytics/IAnalyticsService.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Quarvel::Services {

class CloudInitializer;

// Hands every event and the user id to each analytics back-end in list order. A back-end that
// throws is logged and skipped; the others still get the call, and the caller goes on.
class AnalyticsServices {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<CloudInitializer>>;
    using ServiceList = std::vector<std::shared_ptr<AnalyticsImpl::IAnalyticsService>>;

    // The hosted library first, then the engine's service.
    explicit AnalyticsServices(std::shared_ptr<CloudInitializer> initializer);
    explicit AnalyticsServices(ServiceList services) : _services(std::move(services)) {}

    void SendEvent(std::string_view eventName, const AnalyticsParams& parameters);
    void SetUserId(std::string_view id);

    // Replaces the back-ends (tests record what is sent).
    void SetServices(ServiceList services) { _services = std::move(services); }
    const ServiceList& Services() const { return _services; }

private:
    ServiceList _services;
};

} // namespace Quarvel::Services
