#pragma once

#include "core/config/defs/OrderInfo.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Signal.h"

#include <memory>
#include <vector>

namespace Quarvel::Game {

class ClientOrderPlace;
class ClientStage;
class MapClient;

// The scene object of one client's visit: it runs the visit's stages one after the other and
// passes the player's taps to the stage that is current.
class MapClientView final : public Engine::Component {
public:
    MapClientView();
    ~MapClientView() override;

    // Occupies the place, counts the call and starts the visit.
    void Init(const Core::Defs::OrderInfo& orderInfo, std::shared_ptr<ClientOrderPlace> orderPlace);

    // A tap on the client.
    void OnPointerDown() { OnClick.Invoke(); }
    // A stage's timer ran out: the order fails and ends.
    void OnFail();
    // Frees the place and announces the end; once per visit.
    void FireOrderEnded();

    Engine::Signal<> OnClick;
    const std::shared_ptr<MapClient>& Client() const { return client; }
    const Core::Defs::OrderInfo& OrderInfo() const { return orderInfo; }
    const std::shared_ptr<ClientOrderPlace>& OrderPlace() const { return orderPlace; }
    bool HasEnded() const { return ended; }

protected:
    void OnDestroy() override;

private:
    Engine::Routine StagesQueue();
    // Keeps the stage for the view's life, so a failing stage may finish its own steps.
    template <typename T>
    T& Begin();

    Core::Defs::OrderInfo orderInfo;
    std::shared_ptr<ClientOrderPlace> orderPlace;
    std::shared_ptr<MapClient> client;
    std::vector<std::unique_ptr<ClientStage>> stages;
    Engine::RoutineHandle queue = Engine::InvalidRoutine;
    bool ended = false;
};

} // namespace Quarvel::Game
