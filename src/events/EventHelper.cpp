/*
 * Connects the event bus to the engine's scene loads and frames, and turns its subscriber lists
 * into readable form. The upkeep calls pass straight to the EventManager, which owns the lists.
 * The diagnostics walk those same lists and share one cache of type names.
 */
#include "events/EventHelper.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "events/EventManager.h"
#include "events/TypeName.h"

#include <algorithm>

namespace Ostrel::Events {

namespace {
constexpr std::size_t InitialListCapacity = 100;
constexpr const char* NullWatcher = "null";
} // namespace

EventHelper::EventData::EventData(std::type_index type, std::string name) : Name(std::move(name)), Type(type) {
    MonoWatchers.reserve(InitialListCapacity);
    OtherWatchers.reserve(InitialListCapacity);
}

EventHelper::EventHelper() { Events.reserve(InitialListCapacity); }

void EventHelper::Awake() {
    if (auto* object = GetGameObject()) object->DontDestroyOnLoad();
}

void EventHelper::OnEnable() { Engine::Application::Instance().Scenes().SceneLoaded.Add({this, &EventHelper::OnSceneLoaded}); }

void EventHelper::OnDisable() {
    // Without an application there is no SceneLoaded to leave. Otherwise the removal names the
    // same object and method as OnEnable did.
    if (!Engine::Application::Exists()) return;
    Engine::Application::Instance().Scenes().SceneLoaded.Remove({this, &EventHelper::OnSceneLoaded});
}

void EventHelper::Update() { TryCleanUp(); }

void EventHelper::OnSceneLoaded(Engine::Scene& /*scene*/, Engine::LoadSceneMode /*mode*/) { EventManager::Instance().CheckHandlersOnLoad(); }

void EventHelper::TryCleanUp() {
    // Tested before this frame's time is added: with steps of 0.5 s, the 21st call brings the
    // timer to 10.5 and the 22nd cleans up.
    if (_cleanupTimer > EventManager::CleanUpInterval) {
        EventManager::Instance().CleanUp();
        _cleanupTimer = 0.0f;
    } else {
        _cleanupTimer += Engine::Time::DeltaTime();
    }
}

void EventHelper::Fill() {
    // Nothing in this loop may register a new event type, as that would grow the vector being
    // walked.
    for (const auto& entry : EventManager::Instance().Handlers()) {
        EventData* record = GetEventData(entry.Type);
        // Adding a record may move the others, so the pointer serves this pass only.
        if (!record) record = &Events.emplace_back(entry.Type, GetTypeNameFromCache(entry.Type));
        FillEvent(*entry.List, *record);
    }
}

void EventHelper::FillEvent(const HandlerBase& list, EventData& record) {
    record.MonoWatchers.clear();
    record.OtherWatchers.clear();
    // Unsubscribed entries still show up here until a clean-up deletes them.
    for (const Watcher& watcher : list.Watchers()) {
        if (watcher.IsNull()) {
            record.OtherWatchers.emplace_back(NullWatcher);
        } else if (watcher.Component()) {
            // The record shares ownership of the component until it is next filled.
            record.MonoWatchers.push_back(watcher.Component());
        } else {
            record.OtherWatchers.push_back(GetTypeNameFromCache(watcher.Type()));
        }
    }
}

EventHelper::EventData* EventHelper::GetEventData(std::type_index type) {
    const auto it = std::find_if(Events.begin(), Events.end(), [&](const EventData& e) { return e.Type == type; });
    return it == Events.end() ? nullptr : &*it;
}

const std::string& EventHelper::GetTypeNameFromCache(std::type_index type) {
    auto it = _typeCache.find(type);
    if (it == _typeCache.end()) it = _typeCache.emplace(type, FullTypeName(type)).first;
    // Map entries stay put when others are added, so callers may hold this reference across
    // further lookups.
    return it->second;
}

void EventHelper::CheckEventHandlers() {
    for (const auto& entry : EventManager::Instance().Handlers()) {
        const auto& watchers = entry.List->Watchers();
        if (watchers.empty()) continue;
        const std::string& typeName = GetTypeNameFromCache(entry.Type);
        std::string text = typeName;
        for (const Watcher& watcher : watchers) {
            text += '\n';
            text += typeName;
            text += " => ";
            text += watcher.IsNull() ? std::string(NullWatcher) : GetTypeNameFromCache(watcher.Type());
        }
        Engine::Log::Info(text);
    }
}

// A list in mid-delivery lives on until that delivery ends; Events keeps its records.
void EventHelper::ClearEventHandlers() { EventManager::Instance().ClearHandlers(); }

} // namespace Ostrel::Events
