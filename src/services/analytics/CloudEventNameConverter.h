#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Quarvel::Services::AnalyticsImpl {

// The hosted service's names of the game's events that it knows under its own name.
class CloudEventNameConverter {
public:
    CloudEventNameConverter();
    std::string Convert(std::string_view eventName) const;

private:
    const std::map<std::string, std::string, std::less<>> _names;
};

} // namespace Quarvel::Services::AnalyticsImpl
