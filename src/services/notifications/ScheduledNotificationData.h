#pragma once

#include "core/config/PushNotificationsDataSet.h"

#include <chrono>
#include <string>
#include <vector>

namespace Quarvel::State::Notifications {

// One notification to post: its row, its UTC time and the arguments of its texts.
struct ScheduledNotificationData {
    using TimePoint = std::chrono::system_clock::time_point;

    Configs::PushNotificationData* pushNotificationData = nullptr;
    TimePoint scheduleTime{};
    std::vector<std::string> titleArguments;
    std::vector<std::string> bodyArguments;

    // The row's term translated, then formatted with the arguments (when there are any). A
    // missing translation is logged and the term is shown; a text the arguments do not fit is
    // logged and shown unformatted.
    std::string LocalizedTitle() const;
    std::string LocalizedBody() const;

    static std::string Localize(const std::string& term, const std::vector<std::string>& arguments);
};

} // namespace Quarvel::State::Notifications
