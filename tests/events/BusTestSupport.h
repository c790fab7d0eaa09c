#pragma once

#include "engine/Application.h"
#include "engine/Component.h"
#include "events/EventManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Ostrel::Events::Tests {

struct Ping {
    int Value = 0;
};
struct Pong {};

// A plain subscriber that records its calls in a shared log and then runs a hook.
class Probe {
public:
    Probe(std::vector<std::string>& log, std::string name) : Name(std::move(name)), _log(log) {}

    void OnPing(const Ping& /*args*/) {
        _log.push_back(Name);
        if (OnCall) OnCall();
    }
    EventManager::Action<Ping> Action() { return {this, &Probe::OnPing}; }

    std::string Name;
    std::function<void()> OnCall;

private:
    std::vector<std::string>& _log;
};

// A scene component that subscribes when enabled and never unsubscribes, as a careless owner does.
class PingListener : public Engine::Component {
public:
    void OnPing(const Ping& /*args*/) { ++Calls; }
    int Calls = 0;

protected:
    void OnEnable() override { EventManager::Subscribe<Ping>(this, &PingListener::OnPing); }
};

class BusTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::Application::Shutdown(); }

    static Engine::Application& App() { return Engine::Application::Instance(); }
    template <typename T>
    static Handler<T>* List() {
        return EventManager::Exists() ? EventManager::Instance().Find<T>() : nullptr;
    }
    // Entries of the list of Ping, marked ones included.
    static std::size_t PingCount() {
        auto* list = List<Ping>();
        return list ? list->Actions().size() : 0;
    }
    // Entries that a delivery would still call.
    static std::size_t LivePingCount() {
        auto* list = List<Ping>();
        return list ? PingCount() - list->MarkedCount() : 0;
    }
};

} // namespace Ostrel::Events::Tests
