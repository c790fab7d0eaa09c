#pragma once

#include "engine/Component.h"
#include "game/couriers/ICourier.h"

#include <memory>

namespace Quarvel::Game {

class IsoNavAgent;
class IsoViewByDirection;

// The truck's animations, played by its visuals.
class ICargoCourierVisuals {
public:
    virtual ~ICargoCourierVisuals() = default;
    virtual void PlayBring(float duration) = 0;
    virtual void PlayCollect(float duration) = 0;
};

// The truck: registers with the courier controller when it starts, at the definitions' speed.
class CargoCourier : public Engine::Component, public ICargoCourier {
public:
    std::shared_ptr<ICargoCourierVisuals> visuals;

    INavAgent& NavAgent() override;
    void SetForcedDirection(std::optional<float> angle) override;
    std::string DisplayName() const override;

    const Core::Defs::CargoCourierInfo& Info() const override;
    void OnBringCargo() override;
    void OnCollectCargo() override;
    void Hide() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<IsoNavAgent> navAgent;
    std::shared_ptr<IsoViewByDirection> viewByDirection;
};

} // namespace Quarvel::Game
