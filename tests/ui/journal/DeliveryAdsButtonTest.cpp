#include "support/TestWorld.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "events/AdsEvents.h"
#include "events/EventManager.h"
#include "events/ServiceEvents.h"
#include "ui/journal/DeliveryAdsButton.h"

#include <gtest/gtest.h>

#include <functional>

namespace QuarvelTest {
namespace {

using Engine::GameObject;
using Engine::Object;
using Ostrel::Events::EventManager;
using Quarvel::UI::DeliveryAdsButton;

// Each event the button re-evaluates itself on.
struct AdEventCase {
    const char* Name;
    std::function<void()> Fire;
};

const AdEventCase AdEvents[] = {
    {"Closed", [] { EventManager::Fire(Quarvel::Events::Ads_Closed{}); }},
    {"Rewarded", [] { EventManager::Fire(Quarvel::Events::Ads_RewardedEvent{}); }},
    {"FailedToShow", [] { EventManager::Fire(Quarvel::Events::Ads_FailedToShow{}); }},
    {"AvailabilityChanged", [] { EventManager::Fire(Quarvel::Events::Ads_AvailabilityChanged{}); }},
    {"NetworkChanged", [] { EventManager::Fire(Quarvel::Events::Network_ConnectionStatusChanged{}); }},
};

void FireAll() {
    for (const auto& event : AdEvents) event.Fire();
}

// The card's ad button on its own object; the card hides the delivery section (and so the
// button) before the window first shows, so a button may never have been active at all.
class DeliveryAdsButtonTest : public TestWorld {
protected:
    std::shared_ptr<DeliveryAdsButton> MakeButton(bool everShown) {
        Host = GameObject::Create("AdButton");
        Host->AddComponent<Engine::UI::Button>();
        if (!everShown) Host->SetActive(false);
        auto button = Host->AddComponent<DeliveryAdsButton>();
        Frames(1);
        button->Init(nullptr);
        return button;
    }

    std::shared_ptr<GameObject> Host;
};

struct LifecycleCase {
    const char* Name;
    bool EverShown;
};

class DeliveryAdsButtonLifecycle : public DeliveryAdsButtonTest, public ::testing::WithParamInterface<LifecycleCase> {};

// A journal opened at start over a pending upgrade is gone before the ad network reports;
// its button used to take the report and dereference the object it no longer had.
TEST_P(DeliveryAdsButtonLifecycle, StopsListeningWhenItsObjectIsDestroyed) {
    auto button = MakeButton(GetParam().EverShown);
    ASSERT_TRUE(button->IsListening());
    Object::DestroyImmediate(Host.get());
    Host.reset();
    ASSERT_EQ(button->GetGameObject(), nullptr);
    EXPECT_FALSE(button->IsListening());
    FireAll();
    button->ForceUpdateAdButton();
    button->DeliveryBoostForAd();
    EXPECT_FALSE(button->IsListening());
}

// Hidden by itself, it still hears the ad network while its object lives.
TEST_P(DeliveryAdsButtonLifecycle, KeepsListeningWhileHidden) {
    auto button = MakeButton(GetParam().EverShown);
    for (const auto& event : AdEvents) {
        SCOPED_TRACE(event.Name);
        Host->SetActive(true);
        event.Fire();
        // No ad is offered here, so each report hides it again.
        EXPECT_FALSE(Host->ActiveSelf());
        EXPECT_TRUE(button->IsListening());
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, DeliveryAdsButtonLifecycle,
                         ::testing::Values(LifecycleCase{"HiddenBeforeFirstShowing", false}, LifecycleCase{"Shown", true}),
                         [](const auto& param) { return std::string(param.param.Name); });

// A button not (yet) on an object neither listens nor touches an object.
TEST_F(DeliveryAdsButtonTest, UnattachedButtonIgnoresInitAndUpdates) {
    auto button = std::make_shared<DeliveryAdsButton>();
    button->Init(nullptr);
    EXPECT_FALSE(button->IsListening());
    button->ForceUpdateAdButton();
    button->DeliveryBoostForAd();
    FireAll();
    EXPECT_FALSE(button->IsListening());
}

} // namespace
} // namespace QuarvelTest
