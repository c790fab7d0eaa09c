#include "events/EventManager.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "events/EventHelper.h"

namespace Ostrel::Events {

namespace {
constexpr std::size_t InitialTypeCapacity = 100;
}

std::unique_ptr<EventManager> EventManager::_instance;

EventManager::EventManager() {
    _handlers.reserve(InitialTypeCapacity);
    _slots.reserve(InitialTypeCapacity);
}

EventManager::~EventManager() { ForgetLists(); }

namespace {
std::vector<void**>& RememberedLists() {
    // Never destroyed: the bus itself may end after the other statics, at an exit without
    // shutdown, and still walks this list.
    static auto* slots = new std::vector<void**>();
    return *slots;
}
} // namespace

void EventManager::Remember(void** slot) { RememberedLists().push_back(slot); }

void EventManager::ForgetRemembered() {
    for (void** slot : RememberedLists()) *slot = nullptr;
    RememberedLists().clear();
}

void EventManager::ForgetLists() {
    ForgetRemembered();
    // Out of the registry before they end: an ending handler may unsubscribe.
    std::vector<Entry> lists;
    lists.swap(_handlers);
    _handlers.reserve(InitialTypeCapacity);
    _slots.clear();
    for (auto& entry : lists)
        if (entry.List->InDelivery()) HandlerBase::KeepUntilDelivered(std::move(entry.List));
}

std::size_t EventManager::NextTypeSlot() {
    static std::size_t next = 0;
    return next++;
}

EventManager& EventManager::Instance() {
    if (!_instance) {
        static const bool hooked = [] {
            // Each run of the application starts without a bus.
            Engine::Application::AddResetHook([] { _instance.reset(); });
            return true;
        }();
        (void)hooked;
        _instance.reset(new EventManager());
        // Stored first, so the bus is reachable while its scene component is being made.
        _instance->AddHelper();
    }
    return *_instance;
}

void EventManager::AddHelper() {
    auto object = Engine::GameObject::Create("[EventHelper]");
    object->AddComponent<EventHelper>();
}

void EventManager::CheckHandlersOnLoad() {
    // Indexed: a sweep may make lists (a watcher's OnDestroy firing an event).
    for (std::size_t i = 0; i < _handlers.size(); ++i) {
        const auto list = _handlers[i].List;
        list->FixWatchers();
    }
}

void EventManager::CleanUp() {
    for (std::size_t i = 0; i < _handlers.size(); ++i) {
        const auto list = _handlers[i].List;
        list->CleanUp();
    }
}

void EventManager::ClearHandlers() { ForgetLists(); }

} // namespace Ostrel::Events
