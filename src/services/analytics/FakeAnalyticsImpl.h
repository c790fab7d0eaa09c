/*
 * Declares an analytics back-end that stands behind the same interface as the real ones but needs
 * no library start-up, so its output appears at once.
 */
#pragma once

#include "services/analytics/IAnalyticsService.h"

#include <cstddef>

namespace Quarvel::Services::AnalyticsImpl {

// Writes events to the log only.
class FakeAnalyticsImpl final : public IAnalyticsService {
public:
    static constexpr const char* COLORED_TAG = "<color=white><b>[ANALYTICS]</b></color>";

    explicit FakeAnalyticsImpl(std::size_t paramsLimit);

    void SendEvent(std::string_view eventName, const AnalyticsParams& parameters) override;
    void SetUserId(std::string_view id) override;

private:
    // Compared with the parameter count to choose a colour; it never shortens the list.
    std::size_t _paramsLimit;
};

} // namespace Quarvel::Services::AnalyticsImpl
