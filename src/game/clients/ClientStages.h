#pragma once

#include "engine/Routine.h"
#include "game/TimerType.h"

#include <cstdint>
#include <string>

namespace Quarvel::Game {

class MapClientView;
class MapClient;

// One step of a client's visit. Run is the stage's routine; the view waits for it to end.
class ClientStage {
public:
    explicit ClientStage(MapClientView& view) : owner(view) {}
    virtual ~ClientStage() = default;
    ClientStage(const ClientStage&) = delete;
    ClientStage& operator=(const ClientStage&) = delete;

    virtual Engine::Routine Run() = 0;

protected:
    MapClient& Client() const;

    MapClientView& owner;
};

// A stage with a patience timer. The timer is stopped at the latest when the stage goes.
class IMapClientTimer : public ClientStage {
public:
    using ClientStage::ClientStage;
    ~IMapClientTimer() override;

    // Throws when it runs already.
    void StartTimer();
    // Throws when it does not run.
    void StopTimer();
    void OnTimerChange(Game::TimerType band, float fraction);
    bool IsStopped() const { return timerId.empty(); }
    Game::TimerType StageTimerType() const { return timerType; }

protected:
    virtual void OnTimerChangeType(Game::TimerType band);
    // The base stops the timer and fails the visit; stages add their own steps after it.
    virtual void OnTimerOver();
    void Subscribe();
    void Unsubscribe();
    virtual void OnClick() = 0;

    bool completed = false;

private:
    std::string timerId;
    Game::TimerType timerType = Game::TimerType::FAST;
};

// The ringing phone; a tap answers it.
class ClientCall final : public IMapClientTimer {
public:
    using IMapClientTimer::IMapClientTimer;
    Engine::Routine Run() override;

protected:
    void OnClick() override;
    void OnTimerOver() override;
};

// The order plate: after the acceptance wait its foods can be brought.
class ClientOrder final : public IMapClientTimer {
public:
    using IMapClientTimer::IMapClientTimer;
    ~ClientOrder() override;
    Engine::Routine Run() override;

protected:
    void OnClick() override;
    void OnTimerOver() override;

private:
    void OnComplete(std::int32_t amount);
    bool hooked = false;
};

// The dirty dishes; a courier takes them.
class ClientDishes final : public IMapClientTimer {
public:
    using IMapClientTimer::IMapClientTimer;
    ~ClientDishes() override;
    Engine::Routine Run() override;

protected:
    void OnClick() override;
    void OnTimerOver() override;

private:
    void OnGarbageRecieved();
    bool hooked = false;
};

// The review bubble; a tap collects it.
class ClientReview final : public IMapClientTimer {
public:
    using IMapClientTimer::IMapClientTimer;
    Engine::Routine Run() override;

protected:
    void OnClick() override;
    void OnTimerOver() override;
};

// A wait with a bubble shown in its middle when there is time for it: eating, or writing.
class ClientWait : public ClientStage {
public:
    ClientWait(MapClientView& view, float lengthSec, float beforeSec, float afterSec)
        : ClientStage(view), seconds(lengthSec), delayBeforeShowSec(beforeSec), delayAfterHideSec(afterSec) {}
    Engine::Routine Run() override;
    // Whether the bubble showed.
    bool Shown() const { return shown; }

private:
    float seconds;
    float delayBeforeShowSec;
    float delayAfterHideSec;
    bool shown = false;
};

class ClientEating final : public ClientWait {
public:
    static constexpr float DelayBeforeShowSec = 0.5F;
    static constexpr float DelayAfterHideSec = 0.5F;
    ClientEating(MapClientView& view, float lengthSec) : ClientWait(view, lengthSec, DelayBeforeShowSec, DelayAfterHideSec) {}
};

class ClientMessage final : public ClientWait {
public:
    static constexpr float DelayBeforeShowSec = 1.0F;
    static constexpr float DelayAfterHideSec = 0.75F;
    ClientMessage(MapClientView& view, float lengthSec) : ClientWait(view, lengthSec, DelayBeforeShowSec, DelayAfterHideSec) {}
};

} // namespace Quarvel::Game
