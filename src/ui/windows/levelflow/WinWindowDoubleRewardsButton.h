#pragma once

#include "engine/Component.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine::UI {
class Button;
}

namespace Quarvel::Events {
struct Ads_RewardedEvent;
struct Network_ConnectionStatusChanged;
} // namespace Quarvel::Events

namespace Quarvel::UI {

class IDoublingAd;

// Doubles a win's coins for a rewarded ad (never on a hard level). Shown only while the ad is
// ready and the network is reachable; once the reward came it is gone for good.
class WinWindowDoubleRewardsButton final : public Engine::Component {
public:
    std::shared_ptr<Engine::UI::Button> adBtn;

    void Init(IDoublingAd* ads) { adsController = ads; }
    void TryInitButton(bool isHard, std::function<void()> onFireDoubleScore, std::int32_t coins);
    void StartAds();
    bool IsShown() const;

protected:
    void OnDestroy() override;

private:
    void Show(bool shown);
    void Unsubscribe();
    void OnRewarded(const Events::Ads_RewardedEvent& e);
    void OnConnectionChanged(const Events::Network_ConnectionStatusChanged& e);

    std::function<void()> onFireDoubleScore;
    IDoublingAd* adsController = nullptr;
    std::int32_t totalEarnedCoins = 0;
    bool subscribed = false;
};

} // namespace Quarvel::UI
