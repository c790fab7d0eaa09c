/*
 * Formats each event and its parameters into one log message with rich-text colour tags, and sends
 * nothing to a service. The limit given at construction affects only the colour; parameters above
 * it are still listed.
 */
#include "services/analytics/FakeAnalyticsImpl.h"

#include "engine/Log.h"

#include <fmt/format.h>

namespace Quarvel::Services::AnalyticsImpl {

FakeAnalyticsImpl::FakeAnalyticsImpl(std::size_t paramsLimit) : _paramsLimit(paramsLimit) {
    Engine::Log::Info("{0} FakeAnalyticsImpl instance created (paramsLimit:{1})", COLORED_TAG, _paramsLimit);
}

void FakeAnalyticsImpl::SendEvent(std::string_view eventName, const AnalyticsParams& parameters) {
    // Green only below the limit: with a limit of 25, 24 parameters are green and 25 are red.
    const char* colour = parameters.size() < _paramsLimit ? "green" : "red";
    std::string text = fmt::format("{0} event <color={1}><b>{2}</b></color>. Params count:<color={3}><b>{4}</b></color>\n Parameters:\n", COLORED_TAG,
                                   colour, eventName, colour, parameters.size());
    // A parameter without a value is still listed, with nothing after the colon.
    for (const auto& [key, value] : parameters) text += fmt::format("\t{0} : {1}\n", key, ToText(value));
    Engine::Log::Info(text);
}

void FakeAnalyticsImpl::SetUserId(std::string_view id) { Engine::Log::Info("<color=white><b>[ANALYTICS]</b></color> SetUserId {}", id); }

} // namespace Quarvel::Services::AnalyticsImpl
