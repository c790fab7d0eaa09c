/*
 * Show opens the window and starts a countdown that rewrites the label each second, then fires the
 * ad events and hides the window.
 */
#include "ui/windows/ads/DummyAd.h"

#include "core/PauseController.h"
#include "core/utils/Format.h"
#include "engine/ui/Text.h"
#include "events/AdsEvents.h"
#include "events/EventManager.h"
#include "ui/WindowController.h"

namespace Quarvel::UI {

void DummyAd::Show(Core::State::AdTypes type) {
    auto window = controller();
    if (window) window->Show();
    WriteTime();
    // The video plays over a paused game only when something else holds the pause.
    if (auto* pause = Core::PauseController::Instance(); pause && window) pause->UnpauseBy(window.get());
    StartRoutine(Countdown(type));
}

void DummyAd::WriteTime() {
    if (label) label->SetText(Core::Utils::Format("{0}", adTime));
}

Engine::Routine DummyAd::Countdown(Core::State::AdTypes type) {
    // From 2 the label reads 2, 1, 0 and the events follow after about two seconds; a start of
    // zero or less fires them without waiting.
    while (adTime > 0) {
        co_await Engine::WaitForSecondsRealtime{1.0f};
        --adTime;
        WriteTime();
    }
    // The reward is reported before the close.
    Ostrel::Events::EventManager::Fire(Events::Ads_RewardedEvent(type));
    Ostrel::Events::EventManager::Fire(Events::Ads_Closed(type));
    if (auto window = controller()) window->Hide();
}

} // namespace Quarvel::UI
