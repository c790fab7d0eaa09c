/*
 * Defines the interface through which AnalyticsServices reaches its back-ends. The event name, id
 * and parameters are borrowed for the call, so an implementation that sends later must copy them.
 */
#pragma once

#include "services/analytics/AnalyticsParams.h"

#include <string>
#include <string_view>

namespace Quarvel::Services::AnalyticsImpl {

// One analytics back-end.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SendEvent(std::string_view eventName, const AnalyticsParams& parameters) = 0;
};

} // namespace Quarvel::Services::AnalyticsImpl
