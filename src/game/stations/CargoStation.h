#pragma once

#include "game/stations/AStation.h"

#include <set>

namespace Quarvel::Game {

// The truck's depot: it asks for the player's tap when a food station needs its cargo, then
// for the food station the truck goes to, and waits for the truck to come back.
class CargoStation final : public AStation, public ICargoStation {
public:
    const Core::Defs::CargoStationInfo& Info() const override;
    Engine::Signal<ICargoStation&>& OnClick() override { return _onClick; }
    void OnTargetSelected() override;
    void OnCourierArrive(ICourier& courier) override;

    bool IsActive() const override { return true; }
    bool WillAppear() const override { return false; }
    const std::set<IFoodStation*>& Targets() const { return targets; }

protected:
    void Start() override;
    void Update() override;
    void OnPointerClick() override;

private:
    bool NeedsCargo(const IFoodStation& station) const;
    void RefreshTargets();
    // Drops targets whose station has gone.
    void PruneTargets();

    Engine::Signal<ICargoStation&> _onClick;
    std::set<IFoodStation*> targets;
};

} // namespace Quarvel::Game
