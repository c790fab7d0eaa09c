/*
 * Forwards events and the user id to the hosted library, or queues them until the library has
 * started. _converter doubles as the ready flag: while it is null, calls are stored as closures,
 * and once SetUp has created it they go straight through. The start-up notification runs SetUp and
 * then empties the queue, so early calls keep their order. SendDirect converts the event name,
 * applies the length and count limits, and logs what it cuts or drops.
 */
#include "services/analytics/CloudAnalyticsImpl.h"

#include "engine/Log.h"
#include "engine/services/CloudLibrary.h"

#include <utility>
#include <vector>

namespace Quarvel::Services::AnalyticsImpl {

// With a null initializer nothing ever triggers SetUp, so calls only fill the queue up to its
// limit.
CloudAnalyticsImpl::CloudAnalyticsImpl(std::shared_ptr<CloudInitializer> initializer) : _initializer(std::move(initializer)) {
    if (_initializer && _initializer->IsInitialized()) {
        SetUp();
        return;
    }
    // One subscription: set-up first, then the waiting calls in their order.
    _onInitialized = Engine::Delegate<void()>(this, &CloudAnalyticsImpl::OnInitialized);
    if (_initializer) _initializer->OnInitialized.Add(_onInitialized);
}

CloudAnalyticsImpl::~CloudAnalyticsImpl() {
    // A null _converter means start-up has not reached this object, so its subscription is still
    // pending; left in place, it would later call into a destroyed object.
    if (_initializer && !_converter) _initializer->OnInitialized.Remove(_onInitialized);
}

void CloudAnalyticsImpl::OnInitialized() {
    // Must come before the queue is run, because the stored events dereference _converter in
    // SendDirect.
    SetUp();
    // The queue is moved to a local first, so running a call cannot disturb the container being
    // looped over. A moved-from deque has unspecified contents, hence the clear().
    auto waiting = std::move(_waiting);
    _waiting.clear();
    for (auto& call : waiting) call();
}

void CloudAnalyticsImpl::SetUp() {
    _converter = std::make_unique<CloudEventNameConverter>();
    Engine::CloudLibrary::SetAnalyticsCollectionEnabled(true);
}

void CloudAnalyticsImpl::Wait(std::function<void()> call) {
    if (_waiting.size() >= MaxWaiting) {
        // std::exchange returns the old flag and sets it, so the warning appears once. With a
        // limit of 1000, call 1001 is the first one dropped and the one that logs.
        if (!std::exchange(_droppedLogged, true)) {
            Engine::Log::Warning("CloudAnalyticsImpl: {} calls wait for the service; later ones are dropped", MaxWaiting);
        }
        return;
    }
    _waiting.push_back(std::move(call));
}

void CloudAnalyticsImpl::SendEvent(std::string_view eventName, const AnalyticsParams& parameters) {
    if (_converter) {
        SendDirect(std::string(eventName), parameters);
        return;
    }
    // The view and the reference may be gone when the call finally runs, so both are copied.
    // Capturing this is enough for the object, since the queue is its own member.
    Wait([this, name = std::string(eventName), copy = parameters] { SendDirect(name, copy); });
}

void CloudAnalyticsImpl::SetUserId(std::string_view id) {
    if (_converter) {
        Engine::CloudLibrary::SetUserId(id);
        return;
    }
    Wait([text = std::string(id)] { Engine::CloudLibrary::SetUserId(text); });
}

void CloudAnalyticsImpl::SendDirect(const std::string& eventName, const AnalyticsParams& parameters) {
    // Converted before the length check, so the limit applies to the name that is really sent.
    std::string name = _converter->Convert(eventName);
    if (CharacterCount(name) > MaxEventNameLength) {
        Engine::Log::Error("Analytics {0} event is not valid by MaxEventNameLength({1}) and will truncated", name, MaxEventNameLength);
        name = FirstCharacters(name, MaxEventNameLength);
    }
    std::vector<std::pair<std::string, std::string>> array;
    array.reserve(std::min(parameters.size(), MaxParams));
    for (const auto& [key, value] : parameters) {
        // A parameter without a value is left out; the event still goes.
        if (std::holds_alternative<std::monostate>(value)) continue;
        // Lengths are checked on the text form, so numbers and booleans pass through the same
        // limit as strings.
        std::string text = ToText(value);
        std::string paramName = key;
        if (CharacterCount(paramName) > MaxParamNameLength) {
            Engine::Log::Error("Analytics parameter {0} of {1} event is not valid by MaxParamNameLength({2}) and will truncated, value={3}",
                               paramName, name, MaxParamNameLength, text);
            paramName = FirstCharacters(paramName, MaxParamNameLength);
        }
        if (CharacterCount(text) > MaxStringValueLength) {
            Engine::Log::Warning("Analytics parameter {0} of {1} event is not valid by MaxStringValueLength({2}) and will truncated, value={3}",
                                 paramName, name, MaxStringValueLength, text);
            text = FirstCharacters(text, MaxStringValueLength);
        }
        // Counts only the parameters kept so far, so valueless ones use no slot: of 27 parameters
        // with one empty, 25 are sent and the last is logged. The loop goes on to log each one
        // left over.
        if (array.size() < MaxParams) {
            array.emplace_back(std::move(paramName), std::move(text));
        } else {
            Engine::Log::Error("Analytics parameter {0} of {1} event is out of limits by MaxParams({2})", paramName, name, MaxParams);
        }
    }
    Engine::CloudLibrary::LogEvent(name, array);
}

} // namespace Quarvel::Services::AnalyticsImpl
