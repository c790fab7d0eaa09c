#pragma once

#include "core/StateController.h"
#include "core/persistence/EconomyStates.h"
#include "meta/MetaGateways.h"
#include "meta/PriceInfo.h"

#include <cstdint>

namespace Quarvel::Core::State {

// State controller "lives": a level start costs a life, a win gives it back; lives come back one
// per restore period up to the maximum, also while the game is closed. A timed unlimited mode
// makes starts free. Every change is saved and announced for the lives counter.
class LivesController final : public StateController<LivesController>, public ILivesGateway {
public:
    using TimeDelta = Ostrel::State::Common::TimeDelta;

    explicit LivesController(GameState& owner) : StateController<LivesController>(owner) {}

    void Init() override;
    // A player without a stored count starts full.
    void PostInit() override;
    void Update() override;
    void Reset() override;
    // A count outside 0 to the maximum is clamped, a negative timer length stops that timer,
    // and unlimited without a running period loads as not unlimited; one warning each.
    void Load(const pugi::xml_node& node) override;
    void PostLoad() override;
    void Save(pugi::xml_node& element) override;

    std::int32_t Lives() const { return state.Lives; }
    std::int32_t MaxLives() const;
    bool IsMaxLives() const { return state.Lives >= MaxLives(); }
    TimeDelta LiveRestoreTime() const;
    PriceInfo LivePrice() const;
    // Until the next life; zero at the maximum.
    TimeDelta LiveTimer() const;
    bool IsUnlimited() const { return state.IsUnlimited; }
    // What is left of the unlimited period; zero when not unlimited.
    TimeDelta UnlimitedTimer() const;
    static bool IsTimerAvailable();

    // Takes the life of a level start; free while unlimited and while the lobby is locked.
    void DropLive();
    void RestoreDroppedLive() override;
    // One life more, never above the maximum.
    void AddLive();
    void AddUnlimitedTime(TimeDelta span);
    void AddUnlimitedTime(std::int32_t minutes) override { AddUnlimitedTime(TimeDelta::FromMin(static_cast<float>(minutes))); }
    void RestoreAllLives();

private:
    std::int32_t Clamp(std::int64_t lives) const;
    void AnnounceCount() const;
    void AnnounceTimer() const;

    Lives::State state;
};

} // namespace Quarvel::Core::State
