/*
 * Sends a courier to a target and lets the navigation agent's signals decide the outcome. Start
 * picks a standing point, sets the destination and subscribes; arrival then gives DONE, while a
 * failed move or a changed destination gives FAIL. Each of these endings, like Cancel and the
 * destructor, drops the listeners.
 */
#include "game/couriers/MoveToTask.h"

#include "core/utils/Exceptions.h"
#include "engine/Log.h"
#include "game/couriers/CourierTarget.h"
#include "game/couriers/ICourier.h"
#include "game/nav/INavAgent.h"

namespace Quarvel::Game {

MoveToTask::MoveToTask(std::shared_ptr<ICourierTarget> movingTo, ICourier& mover) : target(std::move(movingTo)), courier(mover) {
    // The parameter has been moved from by now, so the member is tested.
    if (!target) throw Core::Utils::ArgumentNullException("target");
}

MoveToTask::~MoveToTask() { Unsubscribe(); }

Engine::Vector3 MoveToTask::MarkerPos() const { return target->MarkerPos(); }

void MoveToTask::Start() {
    BeginStart();
    courier.SetForcedDirection(std::nullopt);
    auto& agent = courier.NavAgent();
    const auto& variants = target->PositionVariants();
    if (variants.empty()) {
        Engine::Log::Error("{0}: MoveToTask has a target without standing points", courier.DisplayName());
        _status = TaskStatus::FAIL;
        return;
    }
    _targetPos = agent.FindBestTargetPosition(variants);
    // A courier 0.05 away counts as arrived and gets no destination; at 0.2 it has to move.
    if (Engine::Vector2::Distance(*_targetPos, agent.CurPos()) < 0.1f) {
        _status = TaskStatus::DONE;
        return;
    }
    if (!agent.TrySetDestination({_targetPos->x, _targetPos->y, 0.0f})) {
        Engine::Log::Error("Failed to set destination {0}", FormatPoint(*_targetPos));
        _status = TaskStatus::FAIL;
        return;
    }
    _status = TaskStatus::PROGRESS;
    // Subscribing comes after TrySetDestination, so a change signalled by that very call cannot
    // fail this task.
    Subscribe();
}

void MoveToTask::Cancel() {
    // Listeners go first, so that signals raised by Stop do not come back here. Stop is limited to
    // PROGRESS: a task that is still waiting or has ended must not halt the agent.
    Unsubscribe();
    if (_status == TaskStatus::PROGRESS) courier.NavAgent().Stop();
    _status = TaskStatus::FAIL;
}

void MoveToTask::Subscribe() {
    auto& agent = courier.NavAgent();
    agent.DestinationChanged().Add({this, &MoveToTask::OnDestinationChanged});
    agent.DestinationReached().Add({this, &MoveToTask::OnDestinationReached});
    agent.MoveFailed().Add({this, &MoveToTask::OnMoveFailed});
    _subscribed = true;
}

void MoveToTask::Unsubscribe() {
    // The flag makes repeated calls harmless and keeps the destructor of a task that never
    // subscribed from touching the courier.
    if (!std::exchange(_subscribed, false)) return;
    auto& agent = courier.NavAgent();
    agent.DestinationChanged().Remove({this, &MoveToTask::OnDestinationChanged});
    agent.DestinationReached().Remove({this, &MoveToTask::OnDestinationReached});
    agent.MoveFailed().Remove({this, &MoveToTask::OnMoveFailed});
}

void MoveToTask::OnDestinationReached() {
    courier.SetForcedDirection(target->Direction());
    Unsubscribe();
    _status = TaskStatus::DONE;
}

void MoveToTask::OnDestinationChanged() {
    Engine::Log::Warning("{0} Cancel MoveToTask {1} - DestinationChanged", courier.DisplayName(), _targetPos ? FormatPoint(*_targetPos) : "");
    // The agent is not stopped, since it now follows the new destination.
    Unsubscribe();
    _status = TaskStatus::FAIL;
}

void MoveToTask::OnMoveFailed() {
    Engine::Log::Error("Failed to set destination {0}", _targetPos ? FormatPoint(*_targetPos) : "");
    Unsubscribe();
    _status = TaskStatus::FAIL;
}

} // namespace Quarvel::Game
