#pragma once

#include "game/couriers/BagItem.h"
#include "game/stations/AStation.h"

#include <memory>
#include <vector>

namespace Quarvel::Game {

class IMoneyEffect;

// Recycles the dirty dishes the courier brings into coins, one batch at a time.
class GarbageStation final : public AStation, public IGarbageStation {
public:
    std::shared_ptr<IMoneyEffect> moneyFx; // set when the scene is authored

    const Core::Defs::GarbageStationInfo& Info() const override;
    Engine::Signal<IGarbageStation&>& OnClick() override { return _onClick; }
    bool TryPutGarbage(const DirtyDishes& dishes) override;

    bool IsActive() const override;
    bool WillAppear() const override;
    const std::vector<DirtyDishes>& Batch() const { return totalDishes; }

protected:
    void Start() override;
    void Update() override;
    void OnPointerClick() override { _onClick.Invoke(*this); }

private:
    void StartRecycling();
    void OnRecycleComplete();
    void UpdateForcedHint();

    std::vector<DirtyDishes> totalDishes;
    Engine::Signal<IGarbageStation&> _onClick;
    bool wasShownForcedHint = false;
};

} // namespace Quarvel::Game
