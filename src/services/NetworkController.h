#pragma once

#include "core/StateController.h"
#include "engine/net/Http.h"
#include "engine/net/Reachability.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace Quarvel::State {

// Watches the device's internet reachability once per frame, announces each change and, when
// the device becomes reachable, sends one connection test. Keeps nothing in the save.
class NetworkController final : public Core::StateController<NetworkController> {
public:
    static constexpr std::chrono::milliseconds DefaultTimeout{100000};

    explicit NetworkController(Core::GameState& owner);
    ~NetworkController() override;
    NetworkController(const NetworkController&) = delete;
    NetworkController& operator=(const NetworkController&) = delete;

    void Update() override;

    Engine::Net::NetworkReachability NetworkStatus() const { return _networkStatus; }
    bool NetworkReachable() const { return _networkReachable; }
    bool ConnectionTestSuccess() const { return _connectionTestSuccess; }

    // A GET of the whole reply; "token" is sent when not empty. The callback runs on the main
    // thread. Plain http is allowed: only the status of such an answer may be trusted.
    static Engine::Net::Http::RequestId GetRequest(const std::string& url, const std::string& token,
                                                   std::function<void(const Engine::Net::HttpResponse&)> callback);
    static Engine::Net::Http::RequestId GetRequest(const std::string& url, const std::string& token, std::chrono::milliseconds timeout,
                                                   std::function<void(const Engine::Net::HttpResponse&)> callback);

    // The connection test's address from the services configuration; empty: no test is sent.
    const std::string& ConnectionTestUrl() const { return _connectionTestUrl; }
    void SetConnectionTestUrl(std::string url) { _connectionTestUrl = std::move(url); }

private:
    void StartConnectionTest();
    void Announce();

    Engine::Net::NetworkReachability _networkStatus = Engine::Net::NetworkReachability::NotReachable;
    bool _networkReachable = false;
    bool _connectionTestSuccess = false;
    std::string _connectionTestUrl;
    // Each test carries the generation of its change, so a late answer cannot overwrite a newer state.
    std::uint64_t _generation = 0;
    Engine::Net::Http::RequestId _test = 0;
};

} // namespace Quarvel::State
