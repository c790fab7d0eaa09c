/*
 * Looks up an event name in a fixed table and returns the library's name for it, or the same name
 * when there is no entry. The table's transparent comparison lets a string_view be searched
 * without building a string.
 */
#include "services/analytics/CloudEventNameConverter.h"

#include "engine/services/CloudLibrary.h"

namespace Quarvel::Services::AnalyticsImpl {

CloudEventNameConverter::CloudEventNameConverter() : _names{{"level_start", Engine::CloudLibrary::EventLevelStart}} {}

std::string CloudEventNameConverter::Convert(std::string_view eventName) const {
    const auto found = _names.find(eventName);
    return found == _names.end() ? std::string(eventName) : found->second;
}

} // namespace Quarvel::Services::AnalyticsImpl
