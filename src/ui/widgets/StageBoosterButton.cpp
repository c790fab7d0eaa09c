/*
 * Runs one booster button during a level, from the tap through the spending to the cooldown.
 * Level_WillStart decides whether the button shows and with which icon and count; after that,
 * count events keep the counter current. A tap passes several gates before it asks
 * BoostersController to spend, and a refusal opens a window for that booster instead. The icon is
 * hidden between the pre-spend and post-spend events, apart from the cooldown, which only blocks
 * the button.
 */
#include "ui/widgets/StageBoosterButton.h"

#include "core/utils/EnumTraits.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/blueprints/FieldText.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "events/EventManager.h"
#include "events/LevelEvents.h"
#include "events/MetaEvents.h"
#include "game/clients/CustomerOrderController.h"
#include "game/level/LevelController.h"
#include "meta/BoostersController.h"
#include "ui/WindowManager.h"
#include "ui/widgets/BoosterCounter.h"
#include "ui/windows/additional/AdditionalWindow.h"
#include "ui/windows/levelflow/LevelFlowHooks.h"

#include <stdexcept>

namespace Quarvel::UI {

namespace {
using Core::State::BoostersController;
using Ostrel::Events::EventManager;
using Names = Core::Utils::EnumTraits<Core::State::BoosterName>;
} // namespace

// "Drone=a;Sale=b" gives two entries. Only the first '=' splits, so a sprite name may contain more
// of them, and a repeated booster keeps its last sprite. An empty sprite is accepted here and
// reported by SetupButton.
StageBoosterButton::BoosterIconsDict StageBoosterButton::ParseIcons(const std::string& text) {
    BoosterIconsDict icons;
    for (const auto& entry : Engine::FieldText::SplitList(text)) {
        const auto colon = entry.find('=');
        // A missing '=' and an unknown booster name both give nullopt, so one throw covers them.
        const auto name = colon == std::string::npos ? std::nullopt : Names::TryParse(entry.substr(0, colon), false);
        if (!name) throw std::runtime_error("a booster icon is written 'Booster=sprite', not '" + entry + "'");
        icons[*name] = entry.substr(colon + 1);
    }
    return icons;
}

void StageBoosterButton::Awake() {
    if (!button) button = GetComponent<Engine::UI::Button>();
    if (button) {
        std::weak_ptr<StageBoosterButton> weak = SharedFromThis<StageBoosterButton>();
        button->OnClick.AddListener([weak] {
            if (auto self = weak.lock()) self->Click();
        });
    }
    // The subscriptions last until OnDestroy, not until a disable: SetupButton may deactivate this
    // object, and the next Level_WillStart has to be able to bring it back.
    EventManager::Subscribe(this, &StageBoosterButton::OnLevelWillStart);
    EventManager::Subscribe(this, &StageBoosterButton::OnCountChange);
    EventManager::Subscribe(this, &StageBoosterButton::OnPreSpend);
    EventManager::Subscribe(this, &StageBoosterButton::OnPostSpend);
}

void StageBoosterButton::OnEnable() {
    // A cooldown cut short by a deactivation does not leave the button dead.
    if (coolingDown && button) button->SetInteractable(true);
    coolingDown = false;
}

void StageBoosterButton::OnDestroy() {
    EventManager::Unsubscribe(this, &StageBoosterButton::OnLevelWillStart);
    EventManager::Unsubscribe(this, &StageBoosterButton::OnCountChange);
    EventManager::Unsubscribe(this, &StageBoosterButton::OnPreSpend);
    EventManager::Unsubscribe(this, &StageBoosterButton::OnPostSpend);
    if (button) button->OnClick.RemoveAllListeners();
}

void StageBoosterButton::SetupButton() {
    if (!BoostersController::IsBoosterAvailable(booster)) {
        // An unavailable booster hides its whole button; the icon and counter stay as they were
        // until a later level makes it available.
        GetGameObject()->SetActive(false);
        return;
    }
    GetGameObject()->SetActive(true);
    const auto found = boosterIcons.find(booster);
    if (found == boosterIcons.end() || found->second.empty()) {
        // A missing icon is only logged: the old sprite stays and the counter is still set below.
        Engine::Log::Error("StageBoosterButton " + Names::ToString(booster) + ": icon not found");
    } else if (icon) {
        icon->SetSprite(found->second);
    }
    if (auto* boosters = BoostersController::Instance()) SetCounter(boosters->GetBoosterCount(booster));
}

void StageBoosterButton::SetCounter(std::int32_t count) {
    if (counter) counter->Set(count, BoosterCounter::CounterState::Idle);
}

void StageBoosterButton::Click() {
    const auto* level = Game::LevelController::Instance();
    if (!level || !level->IsPlayingLevel()) return;
    // With no customer timer running, the sale would have nothing to act on, so the tap is dropped
    // before anything is spent.
    if (booster == BoosterName::Sale) {
        const auto* timers = Game::CustomerOrderController::Instance();
        if (!timers || timers->TimersCount() == 0) return;
    }
    // Keeps a second drone from being pre-spent while the first is still applying.
    if (booster == BoosterName::Drone && LevelFlowHooks::IsDroneApplying()) return;
    auto* boosters = BoostersController::Instance();
    if (!boosters) return;
    // The drone is only reserved here, while other boosters are spent at once.
    const bool spent = booster == BoosterName::Drone ? boosters->TryPrespendBooster(booster) : boosters->TrySpendBooster(booster);
    if (!spent) {
        // The name is copied into the callback, so it doesn't depend on this button still
        // existing. A refused tap starts no cooldown.
        WindowManager::ShowWindow<AdditionalWindow>([name = booster](AdditionalWindow& window) { window.ShowBooster(name); });
        return;
    }
    // A cooldownSec of 0 or less leaves the button ready for the next tap at once.
    if (cooldownSec > 0.0f && button && GetGameObject()->ActiveInHierarchy()) StartRoutine(Cooldown());
}

Engine::Routine StageBoosterButton::Cooldown() {
    // The flag lets OnEnable tell an interrupted cooldown from a button that something else made
    // non-interactable.
    coolingDown = true;
    button->SetInteractable(false);
    co_await Engine::WaitForSeconds{cooldownSec};
    button->SetInteractable(true);
    coolingDown = false;
}

void StageBoosterButton::ShowIcon(bool shown) {
    if (icon) icon->GetGameObject()->SetActive(shown);
}

void StageBoosterButton::OnLevelWillStart(const Events::Level_WillStart& /*e*/) { SetupButton(); }
void StageBoosterButton::OnCountChange(const Events::Booster_CountChange& e) {
    if (e.BoosterName == booster) SetCounter(e.Count);
}
// The event may concern another booster, so it is matched first; the icon returns with the
// matching Booster_PostSpend.
void StageBoosterButton::OnPreSpend(const Events::Booster_PreSpend& e) {
    if (e.BoosterName == booster) ShowIcon(false);
}
void StageBoosterButton::OnPostSpend(const Events::Booster_PostSpend& e) {
    if (e.BoosterName == booster) ShowIcon(true);
}

} // namespace Quarvel::UI
