/*
 * Declares the movement step of a courier's trip, which is driven by signals of the navigation
 * agent and not by frames. After Start the status changes through the private handlers or Cancel,
 * so Update has nothing to do.
 */
#pragma once

#include "engine/Math.h"
#include "game/couriers/CourierTask.h"

#include <memory>
#include <optional>

namespace Quarvel::Game {

class ICourier;
class ICourierTarget;
class INavAgent;

// Brings a courier to the best standing point of a target and turns it to the target's facing.
class MoveToTask final : public CourierTask {
public:
    MoveToTask(std::shared_ptr<ICourierTarget> target, ICourier& courier);
    ~MoveToTask() override;
    // The agent's listeners hold this object's address, which a copy would not share.
    MoveToTask(const MoveToTask&) = delete;
    MoveToTask& operator=(const MoveToTask&) = delete;

    void Start() override;
    void Update(float) override {}
    void Cancel() override;

    ICourier& Courier() const { return courier; }
    const std::shared_ptr<ICourierTarget>& Target() const { return target; }
    // Empty until Start has chosen among the target's points.
    std::optional<Engine::Vector2> TargetPos() const { return _targetPos; }
    Engine::Vector3 MarkerPos() const;

private:
    void Subscribe();
    void Unsubscribe();
    void OnDestinationReached();
    void OnDestinationChanged();
    void OnMoveFailed();

    std::shared_ptr<ICourierTarget> target;
    // Not owned; it must outlive the task while subscribed, as the destructor unsubscribes through
    // it.
    ICourier& courier;
    std::optional<Engine::Vector2> _targetPos;
    bool _subscribed = false;
};

} // namespace Quarvel::Game
