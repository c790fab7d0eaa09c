/*
 * Polls reachability and, on a change, resets the connection state, starts a test request and
 * fires the change event. Update drives this, while the test's answer arrives later through a
 * callback that fires the same event again. Both paths share _generation and _test, which tell
 * whether an answer still counts and whether there is a request to cancel.
 */
#include "services/NetworkController.h"

#include "core/config/ServicesConfigAsset.h"
#include "engine/Log.h"
#include "events/EventManager.h"
#include "events/ServiceEvents.h"

namespace Quarvel::State {

NetworkController::NetworkController(Core::GameState& owner) : StateController(owner) {
    try {
        _connectionTestUrl = Configs::ServicesConfigAsset::LoadDefault()->GetConfigData()->connectionTestUrl;
    } catch (const std::exception& e) {
        // The address stays empty after a failure, so changes are still announced but no test is
        // sent.
        Engine::Log::Warning("NetworkController: no connection test address: {}", e.what());
    }
}

NetworkController::~NetworkController() {
    // The request's callback captures a raw this, so a pending request is cancelled first; id 0
    // means none is pending.
    if (_test != 0) Engine::Net::Http::Cancel(_test);
}

void NetworkController::Update() {
    const auto status = Engine::Net::Reachability::Current();
    // The stored status starts as NotReachable, so a device that is offline from the first frame
    // fires no event.
    if (status == _networkStatus) return;
    _networkStatus = status;
    _connectionTestSuccess = false;
    _networkReachable = status != Engine::Net::NetworkReachability::NotReachable;
    // Raised before StartConnectionTest copies it: going from 4 to 5, the new test carries 5 and
    // an answer carrying 4 is dropped.
    ++_generation;
    if (_test != 0) {
        Engine::Net::Http::Cancel(_test);
        _test = 0;
    }
    if (_networkReachable) StartConnectionTest();
    Engine::Log::Info("NetworkController Network_ConnectionStatusChanged NetworkReachable = {0}", _networkReachable ? "True" : "False");
    Announce();
}

void NetworkController::StartConnectionTest() {
    if (_connectionTestUrl.empty()) return; // nobody configured a host to reach
    const std::uint64_t generation = _generation;
    _test = GetRequest(_connectionTestUrl, {}, [this, generation](const Engine::Net::HttpResponse& response) {
        // The order matters: _generation is read through the captured pointer only after
        // Instance() has matched it.
        if (Instance() != this || generation != _generation) return;
        _test = 0;
        _connectionTestSuccess = response.IsSuccessStatusCode();
        Engine::Log::Info("NetworkController Ping IsSuccessStatusCode = {0}", _connectionTestSuccess ? "True" : "False");
        Announce();
    });
}

// The event carries reachability alone; listeners read the test's result from
// ConnectionTestSuccess().
void NetworkController::Announce() { Ostrel::Events::EventManager::Fire(Events::Network_ConnectionStatusChanged(_networkReachable)); }

Engine::Net::Http::RequestId NetworkController::GetRequest(const std::string& url, const std::string& token,
                                                           std::function<void(const Engine::Net::HttpResponse&)> callback) {
    return GetRequest(url, token, DefaultTimeout, std::move(callback));
}

Engine::Net::Http::RequestId NetworkController::GetRequest(const std::string& url, const std::string& token, std::chrono::milliseconds timeout,
                                                           std::function<void(const Engine::Net::HttpResponse&)> callback) {
    Engine::Net::HttpRequest request;
    request.Url = url;
    request.Timeout = timeout;
    request.Schemes = Engine::Net::SchemePolicy::PlainHttpAllowed;
    if (!token.empty()) request.Headers.emplace_back("token", token);
    return Engine::Net::Http::Send(std::move(request), std::move(callback));
}

} // namespace Quarvel::State
