#pragma once

#include "engine/Routine.h"
#include "ui/AWindow.h"
#include "ui/IInjectable.h"

#include <memory>

namespace Engine::UI {
class Button;
}
namespace Quarvel::Events {
struct Ads_RewardedEvent;
struct Ads_Closed;
struct Ads_FailedToShow;
struct Ads_AvailabilityChanged;
} // namespace Quarvel::Events
namespace Quarvel::Core::State {
class AdsController;
}

namespace Quarvel::UI {

class BalanceCrystalWidget;

// The lobby TV: the player starts a video in the first stage and collects its crystal in the
// second. The crystal is credited when Get is tapped, or when the window goes while one waits:
// exactly one per rewarded video; the flight to the counter is only a picture.
class TelevisorWindow final : public AWindow, public IInjectable {
public:
    static constexpr float FlyDelay = 0.8f;
    static constexpr float NextDelay = 1.0f;
    static constexpr const char* Source = "televisor";
    // Real seconds after which the ad button takes taps again when the network never answered.
    static constexpr float AnswerTimeout = 10.0f;

    std::shared_ptr<Engine::GameObject> firstStage;
    std::shared_ptr<Engine::GameObject> secondStage;
    std::shared_ptr<Engine::UI::Button> adButton;
    std::shared_ptr<Engine::UI::Button> getRewardButton;
    std::shared_ptr<Engine::GameObject> crystalObject;

    void Inject(Engine::DI::Container& container) override;
    void Init(std::shared_ptr<Core::State::AdsController> adsController);

    void Show();
    void ShowAd();
    void GetReward();
    void SetBtnsAd(bool isAd);
    void HandleAdFinished();

    bool RewardTime() const { return rewardTime; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    void OnRewarded(const Events::Ads_RewardedEvent& event);
    void OnClosed(const Events::Ads_Closed& event);
    void OnFailed(const Events::Ads_FailedToShow& event);
    void OnAvailability(const Events::Ads_AvailabilityChanged& event);
    void ReleaseAdButton();
    Engine::Routine ReleaseLater();
    void PayCrystal();
    Engine::Routine CollectRoutine();

    std::shared_ptr<Core::State::AdsController> adsController;
    std::shared_ptr<BalanceCrystalWidget> crystalWidget;
    bool rewardTime = false;
    bool subscribed = false;
    bool widgetOverridden = false;
    bool heldBack = false;
    Engine::RoutineHandle release = Engine::InvalidRoutine;
};

} // namespace Quarvel::UI
