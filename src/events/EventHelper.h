#pragma once

#include "engine/Component.h"
#include "engine/Scene.h"
#include "events/HandlerBase.h"

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Ostrel::Events {

// The event bus's scene component, on "[EventHelper]", which survives scene loads: deletes
// marked entries every 10 s of scaled time, drops handlers of destroyed watcher components after
// every scene load, and lists the subscriptions for diagnostics.
class EventHelper final : public Engine::Component {
public:
    struct EventData {
        EventData(std::type_index type, std::string name);

        std::string Name;
        std::type_index Type;
        std::vector<std::shared_ptr<Engine::Component>> MonoWatchers;
        std::vector<std::string> OtherWatchers;
    };

    std::vector<EventData> Events;

    EventHelper();

    void OnSceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode mode);
    // The per-frame step of the periodic clean-up.
    void TryCleanUp();

    // Diagnostics; the game's own flow never calls them.
    void Fill();
    void FillEvent(const HandlerBase& list, EventData& record);
    EventData* GetEventData(std::type_index type);
    const std::string& GetTypeNameFromCache(std::type_index type);
    void CheckEventHandlers();
    void ClearEventHandlers();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::unordered_map<std::type_index, std::string> _typeCache;
    float _cleanupTimer = 0.0f;
};

} // namespace Ostrel::Events
