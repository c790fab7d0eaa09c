#pragma once

#include "services/analytics/IAnalyticsService.h"

#include <map>
#include <set>
#include <string>

namespace Quarvel::Services::AnalyticsImpl {

// The game engine's own analytics: three events are not sent, some parameters are left out, and
// the level events go out as the engine's standard level events.
class EngineAnalyticsImpl final : public IAnalyticsService {
public:
    EngineAnalyticsImpl();

    void SendEvent(std::string_view eventName, const AnalyticsParams& parameters) override;
    void SetUserId(std::string_view id) override;

    static const std::set<std::string, std::less<>>& IgnoredEvents();
    static const std::map<std::string, const std::set<std::string, std::less<>>*, std::less<>>& IgnoredParameters();

private:
    static std::string LevelName(const AnalyticsParams& parameters);
};

} // namespace Quarvel::Services::AnalyticsImpl
