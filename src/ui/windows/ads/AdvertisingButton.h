#pragma once

#include "engine/Component.h"
#include "ui/IInjectable.h"

#include <memory>

namespace Engine::UI {
class Button;
}
namespace Quarvel::Events {
struct Ads_FailedToShow;
}
namespace Quarvel::Core::State {
class AdsController;
}

namespace Quarvel::UI {

// A generic rewarded-ad button: hidden without a loaded video; a failed show opens the
// no-internet window and hides it.
class AdvertisingButton final : public Engine::Component, public IInjectable {
public:
    void Inject(Engine::DI::Container& container) override;
    void Init(std::shared_ptr<Core::State::AdsController> adsController);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFailed(const Events::Ads_FailedToShow& event);

    std::shared_ptr<Core::State::AdsController> adsController;
    bool subscribed = false;
};

// The lobby's add-crystals button: opens the shop with the source "lobby_to_bank".
class AddCrystalsButton final : public Engine::Component {
public:
    static constexpr const char* Source = "lobby_to_bank";

    std::shared_ptr<Engine::GameObject> notificationMark;
    std::shared_ptr<Engine::GameObject> plusMark;
    std::shared_ptr<Engine::UI::Button> button;

protected:
    void OnEnable() override;
};

} // namespace Quarvel::UI
