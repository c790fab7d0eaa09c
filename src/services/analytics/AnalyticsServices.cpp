/*
 * Builds the default back-ends and passes each call to them one after another on the caller's
 * thread. The try block sits inside the loop, so a failure ends one back-end's call and not the
 * loop. Exceptions thrown while the back-ends are being built are not caught here and reach the
 * creator.
 */
#include "services/analytics/AnalyticsServices.h"

#include "engine/Log.h"
#include "services/analytics/CloudAnalyticsImpl.h"
#include "services/analytics/EngineAnalyticsImpl.h"

#include <exception>

namespace Quarvel::Services {

AnalyticsServices::AnalyticsServices(std::shared_ptr<CloudInitializer> initializer) {
    _services.push_back(std::make_shared<AnalyticsImpl::CloudAnalyticsImpl>(std::move(initializer)));
    // Creating this back-end already calls the engine's GameStart, so constructing
    // AnalyticsServices has an effect before any event is sent.
    _services.push_back(std::make_shared<AnalyticsImpl::EngineAnalyticsImpl>());
}

void AnalyticsServices::SendEvent(std::string_view eventName, const AnalyticsParams& parameters) {
    for (const auto& service : _services) {
        try {
            service->SendEvent(eventName, parameters);
        } catch (const std::exception& e) {
            Engine::Log::Error("AnalyticsServices.SendEvent() '{0}' failed in a back-end: {1}", eventName, e.what());
        } catch (...) {
            // Covers thrown objects not derived from std::exception, which carry no what() text to
            // log.
            Engine::Log::Error("AnalyticsServices.SendEvent() '{0}' failed in a back-end", eventName);
        }
    }
}

void AnalyticsServices::SetUserId(std::string_view id) {
    // The publisher SDK's users facade gets the id first once it exists.
    for (const auto& service : _services) {
        try {
            service->SetUserId(id);
        } catch (const std::exception& e) {
            Engine::Log::Error("AnalyticsServices.SetUserId() failed in a back-end: {0}", e.what());
        } catch (...) {
            // The id itself is left out of both log messages, unlike the event name in SendEvent.
            Engine::Log::Error("AnalyticsServices.SetUserId() failed in a back-end");
        }
    }
}

} // namespace Quarvel::Services
