/*
 * Connects the truck's scene object to the courier controller: it registers in Start, unregisters
 * in OnDestroy, and offers navigation, facing and animations to the cargo tasks through
 * ICargoCourier. Timings and speed are read from the controller's definitions, so Info throws when
 * no controller exists.
 */
#include "game/couriers/CargoCourier.h"

#include "core/utils/Exceptions.h"
#include "engine/GameObject.h"
#include "game/couriers/CourierController.h"
#include "game/nav/IsoNavAgent.h"
#include "game/nav/IsoViewByDirection.h"

namespace Quarvel::Game {

void CargoCourier::Awake() {
    navAgent = GetComponent<IsoNavAgent>();
    viewByDirection = GetComponent<IsoViewByDirection>();
}

void CargoCourier::Start() {
    auto* controller = CourierController::Instance();
    if (!controller) return;
    if (navAgent) navAgent->SetSpeed(controller->Info().CargoCourier.Speed);
    controller->RegisterCargoCourier(this);
}

void CargoCourier::OnDestroy() {
    // The cast to void yields the address of the whole object, which is what the controller
    // compares; the pointer to the interface part alone could differ under multiple inheritance.
    if (auto* controller = CourierController::Instance()) controller->UnregisterCourier(dynamic_cast<const void*>(static_cast<ICargoCourier*>(this)));
}

INavAgent& CargoCourier::NavAgent() {
    // Looked up again here in case the agent is asked for before Awake has cached it.
    if (!navAgent) navAgent = GetComponent<IsoNavAgent>();
    if (!navAgent) throw Core::Utils::InvalidOperationException("CargoCourier: no IsoNavAgent on " + DisplayName());
    return *navAgent;
}

void CargoCourier::SetForcedDirection(std::optional<float> angle) {
    if (viewByDirection) viewByDirection->SetForcedDirection(angle);
}

std::string CargoCourier::DisplayName() const {
    const auto* go = GetGameObject();
    return go ? go->Name() : Name();
}

const Core::Defs::CargoCourierInfo& CargoCourier::Info() const {
    auto* controller = CourierController::Instance();
    if (!controller) throw Core::Utils::InvalidOperationException("CargoCourier: no courier controller");
    return controller->Info().CargoCourier;
}

void CargoCourier::OnBringCargo() {
    // Info is read only when visuals are set, so a truck without them needs no controller here.
    if (visuals) visuals->PlayBring(Info().BringSec);
}

void CargoCourier::OnCollectCargo() {
    if (visuals) visuals->PlayCollect(Info().CollectSec);
}

void CargoCourier::Hide() {
    if (auto* go = GetGameObject()) go->SetActive(false);
}

} // namespace Quarvel::Game
