/*
 * Ties a station to the scene and to the level's phases. Awake connects taps and the lobby and
 * level events, Start builds the courier target and sets the visibility, and the events then
 * switch the collider through handlers that subclasses can extend. A subclass that overrides one
 * of these has to call the base version, or the connections, target, visibility or collider are
 * left unset.
 */
#include "game/stations/AStation.h"

#include "engine/GameObject.h"
#include "engine/iso/IsoClickable.h"
#include "engine/iso/IsoObject.h"
#include "events/EventManager.h"
#include "events/LevelEvents.h"
#include "game/couriers/CourierTarget.h"
#include "game/stations/StationVisuals.h"
#include "game/stations/StationsController.h"

namespace Quarvel::Game {

using Ostrel::Events::EventManager;

void AStation::Awake() {
    collider2d = GetComponent<Engine::Iso::IsoClickable>();
    if (collider2d) collider2d->Clicked.Add({this, &AStation::OnPointerClick});
    SetColliderEnabled(false);
    EventManager::Subscribe(this, &AStation::HandleLobbyWillStart);
    EventManager::Subscribe(this, &AStation::HandleLevelWillStart);
    EventManager::Subscribe(this, &AStation::HandleLevelDidStart);
}

// Undoes the connections made in Awake, so that no signal or event reaches a destroyed station.
void AStation::OnDestroy() {
    if (auto* controller = StationsController::Instance()) controller->UnregisterStation(this);
    if (collider2d) collider2d->Clicked.Remove({this, &AStation::OnPointerClick});
    EventManager::Unsubscribe(this, &AStation::HandleLobbyWillStart);
    EventManager::Unsubscribe(this, &AStation::HandleLevelWillStart);
    EventManager::Unsubscribe(this, &AStation::HandleLevelDidStart);
}

void AStation::Start() {
    if (foodTargets.empty() && foodTarget) foodTargets.push_back(*foodTarget);
    _foodTarget = std::make_shared<CourierTarget>(foodTargets, MarkerPosition());
    SetVisible(IsActive());
}

// Tries the pivot's iso position, then the station's own, and falls back to a default vector when
// neither object has one.
Engine::Vector3 AStation::MarkerPosition() const {
    if (markerPivot) {
        if (const auto* pivot = Engine::Iso::IsoObject::Of(markerPivot.get())) return pivot->Position();
    }
    if (const auto* own = Engine::Iso::IsoObject::Of(GetGameObject())) return own->Position();
    return {};
}

void AStation::SetVisible(bool visible) {
    // With no replacement to swap in, the object's active state is left as it is, even when the
    // station is not active.
    if (!replacement) return;
    GetGameObject()->SetActive(visible);
    replacement->SetActive(!visible);
    if (visible && appearAnimation && WillAppear()) appearAnimation->Prepare();
}

void AStation::HandleLobbyWillStart(const Events::Lobby_WillStart&) { OnStartLobby(); }
void AStation::HandleLevelWillStart(const Events::Level_WillStart&) { OnLevelWillStart(); }
void AStation::HandleLevelDidStart(const Events::Level_DidStart&) { OnLevelDidStart(); }

void AStation::OnLevelWillStart() {
    SetVisible(IsActive());
    // Taps stay off until the level has started; OnLevelDidStart turns them on for active stations
    // only.
    SetColliderEnabled(false);
}

void AStation::OnLevelDidStart() { SetColliderEnabled(IsActive()); }

void AStation::OnStartLobby() { SetColliderEnabled(false); }

void AStation::SetColliderEnabled(bool enabled) {
    if (collider2d) collider2d->SetEnabled(enabled);
}

void AStation::SetStatus(StationStatus status) {
    // Listeners hear about real changes only, and the new status is stored first so that they can
    // read it.
    if (status == _status) return;
    _status = status;
    StatusChanged.Invoke();
}

// A hint that is already playing, looped or not, is left alone rather than cut to a single run.
void AStation::ShowHintOnce() {
    if (hint && !hint->IsPlaying()) hint->Play(false);
}

void AStation::ShowHintLoop() {
    if (hint) hint->Play(true);
}

void AStation::HideHint() {
    if (hint) hint->Stop();
}

Engine::Routine AStation::AnimateAppear() {
    if (replacement && appearAnimation && IsActive()) return appearAnimation->Animate();
    return {};
}

Engine::Routine AStation::AnimateUpgrade(UpgradeAttribute attribute, float oldValue, float newValue) {
    if (IsActive() && upgradeAnimation) return upgradeAnimation->AnimateUpgrade(attribute, oldValue, newValue);
    return {};
}

} // namespace Quarvel::Game
