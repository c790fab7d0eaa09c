/*
 * Mirrors the LivesController on screen and switches between a normal and an unlimited look. Start
 * subscribes and draws the first state by hand; after that the count, timer and language events
 * drive the redraws. UpdateTimer remembers what it last wrote, so frequent timer events touch the
 * label only when its text has to change.
 */
#include "ui/widgets/LivesWidget.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "events/EventManager.h"
#include "events/MetaEvents.h"
#include "events/SettingsEvents.h"
#include "meta/LivesController.h"
#include "ui/widgets/PrettyTimer.h"
#include "ui/widgets/StoreReadiness.h"

#include <fmt/format.h>

namespace Quarvel::UI {

using Core::State::LivesController;
using Ostrel::Events::EventManager;

void LivesWidget::Start() {
    EventManager::Subscribe(this, &LivesWidget::OnCountChange);
    EventManager::Subscribe(this, &LivesWidget::OnTimerChange);
    EventManager::Subscribe(this, &LivesWidget::OnLanguageChange);
    subscribed = true;
    const LivesController* lives = LivesController::Instance();
    // Without a controller the widget starts in the normal look with a count of 0.
    SetImmortal(lives && lives->IsUnlimited());
    ShowCount(lives ? lives->Lives() : 0);
    UpdateTimer(LivesController::IsTimerAvailable(), lives ? lives->LiveTimer() : TimeDelta::Zero(), false);
}

void LivesWidget::OnDestroy() {
    // The flag is set only in Start, so an object destroyed before it has nothing to unsubscribe.
    if (!subscribed) return;
    subscribed = false;
    EventManager::Unsubscribe(this, &LivesWidget::OnCountChange);
    EventManager::Unsubscribe(this, &LivesWidget::OnTimerChange);
    EventManager::Unsubscribe(this, &LivesWidget::OnLanguageChange);
}

void LivesWidget::SetImmortal(bool active) {
    if (livesCounter && livesCounter->GetGameObject()) livesCounter->GetGameObject()->SetActive(!active);
    if (livesTimer && livesTimer->GetGameObject()) livesTimer->GetGameObject()->SetActive(!active);
    if (immortalIco) immortalIco->SetActive(active);
    if (immortalTimer && immortalTimer->GetGameObject()) immortalTimer->GetGameObject()->SetActive(active);
}

void LivesWidget::ShowCount(int lives) {
    if (livesCounter) livesCounter->SetText(fmt::format("{0}", lives));
}

void LivesWidget::UpdateTimer(bool available, TimeDelta time, bool unlimited) {
    if (unlimited) {
        // The unlimited time comes from the controller; the time passed in is that of the next
        // life and is not used here.
        const LivesController* lives = LivesController::Instance();
        if (immortalTimer && lives) immortalTimer->Set(lives->UnlimitedTimer());
        return;
    }
    if (!available || time.IsZero()) {
        // The term is written once on entering this state, and later events skip it until a
        // running time clears the flag.
        if (!onceTimerTextUpdate) {
            onceTimerTextUpdate = true;
            // The next running time is drawn whatever its second.
            lastLivesTimeSeconds = -1;
            if (livesTimer) livesTimer->Set(std::string(AllLivesTerm));
        }
        return;
    }
    onceTimerTextUpdate = false;
    const int secondsPart = static_cast<int>(time.Seconds());
    // Several events within one second write the label once. Without the reset to -1 above, a time
    // of 42 seconds, then full lives, then 42 seconds again would leave the term standing.
    if (secondsPart == lastLivesTimeSeconds) return;
    lastLivesTimeSeconds = secondsPart;
    if (livesTimer) livesTimer->Set(time);
}

void LivesWidget::OnCountChange(const Events::Lives_CountChange& event) { ShowCount(event.Lives); }

void LivesWidget::OnTimerChange(const Events::Lives_TimerChange& event) {
    const LivesController* lives = LivesController::Instance();
    const bool unlimited = lives && lives->IsUnlimited();
    UpdateTimer(event.IsAvailable, event.Timer, unlimited);
    // Comes after UpdateTimer, so the unlimited timer has its time before it is made visible.
    SetImmortal(unlimited);
}

void LivesWidget::OnLanguageChange(const Events::Settings_LanguageChange& /*event*/) {
    const LivesController* lives = LivesController::Instance();
    // Set directly, because UpdateTimer's once flag would skip a term that is already shown.
    if (lives && lives->IsMaxLives() && livesTimer) livesTimer->Set(std::string(AllLivesTerm));
}

void LivesWidget::OnPointerClick(Engine::UI::PointerEventData& /*data*/) { Tap(); }

void LivesWidget::Tap() {
    const LivesController* lives = LivesController::Instance();
    // A missing controller counts as no lives, and the offer is tried.
    if (lives && lives->Lives() > 0) return;
    if (!OneLifeOffer::TryOpen()) Engine::Log::Warning("LivesWidget.Tap() no window offers a life yet");
}

} // namespace Quarvel::UI
