#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/BusSubscription.h"

#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Engine::Iso {
class IsoWorld;
}
namespace Quarvel::Events {
struct CourierTasksChange;
}

namespace Quarvel::Game {

class TaskMarkerView;

// Numbers over the targets of the queued food trips, in queue order. Markers sit on the
// interface over their map point and are pooled: a hidden one is reused before a new copy.
class MoveSequenceMarkers : public Engine::Component {
public:
    struct PositionLess {
        bool operator()(const Engine::Vector3& a, const Engine::Vector3& b) const { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); }
    };
    using Sequences = std::map<Engine::Vector3, std::vector<int>, PositionLess>;

    // Authored; none: a plain numbered disc.
    std::shared_ptr<Engine::GameObject> markerTemplate;
    // The map whose points the markers follow; none: markers stay where they were put.
    std::weak_ptr<Engine::Iso::IsoWorld> world;

    // Empties every list (positions stay as keys) and numbers the positions from 1.
    static void Number(Sequences& sequences, const std::vector<Engine::Vector3>& targets);
    // The markers for the given targets; what the courier's queue change does.
    void Refresh(const std::vector<Engine::Vector3>& targets);

    const std::map<Engine::Vector3, std::shared_ptr<TaskMarkerView>, PositionLess>& ActiveMarkers() const { return activeMarkers; }
    std::size_t PoolSize() const { return pool.size(); }
    std::size_t CreatedCount() const { return created; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void OnCourierTasksChange(const Events::CourierTasksChange& event);
    std::shared_ptr<TaskMarkerView> TakeMarker();
    void Place(TaskMarkerView& marker, Engine::Vector3 position) const;
    void OnMarkerHidden(TaskMarkerView& marker);

    std::map<Engine::Vector3, std::shared_ptr<TaskMarkerView>, PositionLess> activeMarkers;
    Sequences sequences;
    std::vector<Engine::Vector3> targets;
    std::vector<std::shared_ptr<TaskMarkerView>> pool;
    std::vector<std::weak_ptr<TaskMarkerView>> made;
    BusSubscriptions subscriptions;
    std::size_t created = 0;
};

} // namespace Quarvel::Game
