/*
 * Stands in for a real analytics back-end: what the services send is kept in public vectors that a
 * test reads or clears directly, or reads as text through Trace().
 */
#pragma once

#include "services/analytics/AnalyticsParams.h"
#include "services/analytics/IAnalyticsService.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace QuarvelTest {

// An analytics back-end that keeps every event with its parameters in order, or throws.
class RecordingAnalytics final : public Quarvel::Services::AnalyticsImpl::IAnalyticsService {
public:
    // Name is an owned string, because the view given to SendEvent need not outlive the call.
    struct Sent {
        std::string Name;
        Quarvel::Services::AnalyticsParams Parameters;
    };

    void SetUserId(std::string_view id) override { UserIds.emplace_back(id); }
    void SendEvent(std::string_view eventName, const Quarvel::Services::AnalyticsParams& parameters) override {
        // Throws before anything is stored, so a failed event leaves no trace in Events.
        if (Throws) throw std::runtime_error("back-end down");
        Events.push_back({std::string(eventName), parameters});
    }

    // "name: key=value, ..." per event, in order.
    std::vector<std::string> Trace() const {
        std::vector<std::string> lines;
        for (const auto& sent : Events) {
            std::string line = sent.Name + ":";
            bool first = true;
            for (const auto& [key, value] : sent.Parameters) {
                // The first pair follows the colon after a space, later ones after a comma: "buy:
                // id=a, level=2". An event without parameters gives just "buy:".
                line += (first ? " " : ", ") + key + "=" + Quarvel::Services::ToText(value);
                first = false;
            }
            lines.push_back(std::move(line));
        }
        return lines;
    }

    std::vector<Sent> Events;
    std::vector<std::string> UserIds;
    // Affects SendEvent alone; user ids are still recorded while it is set.
    bool Throws = false;
};

} // namespace QuarvelTest
