/*
 * Connects names written in blueprints to window classes and their members.
 * RegisterWindowBlueprintComponents registers the controller and the background, then the widgets,
 * then the content classes, and passes the same registry on to the setups of the journal, rewards,
 * ads, offers and level flow. Register names a component, and the calls chained to it bind one
 * authored key to one member: Parsed for text turned into an enum, Ref for a link to another
 * object, Field for a plain value.
 */
#include "ui/WindowBlueprints.h"

#include "core/utils/EnumTraits.h"
#include "engine/blueprints/BlueprintRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/AWindow.h"
#include "ui/WindowBackground.h"
#include "ui/WindowController.h"
#include "ui/journal/JournalBlueprints.h"
#include "ui/widgets/BalanceWidget.h"
#include "ui/widgets/ShopView.h"
#include "ui/widgets/WidgetBlueprints.h"
#include "ui/windows/AgreementWindow.h"
#include "ui/windows/ExchangeWindow.h"
#include "ui/windows/NoInternetWindow.h"
#include "ui/windows/PurchaseFailedWindow.h"
#include "ui/windows/PurchaseSuccessWindow.h"
#include "ui/windows/ShopWindow.h"
#include "ui/windows/StartMenuWindow.h"
#include "ui/windows/TestWindow.h"
#include "ui/windows/ads/AdsBlueprints.h"
#include "ui/windows/levelflow/LevelFlowBlueprints.h"
#include "ui/windows/offers/OfferWindowsSetup.h"
#include "ui/windows/rewards/RewardWindowsSetup.h"

#include <stdexcept>

namespace Quarvel::UI {

namespace {

// Member names as authored; a stored number is accepted too.
template <typename E>
E ParseEnum(const std::string& text) {
    // Text that TryParse does not know falls through to the throw, so a misspelt Type or StartAnim
    // stops with the enum's full name and the text instead of quietly leaving a default.
    if (auto value = Core::Utils::EnumTraits<E>::TryParse(text)) return *value;
    throw std::runtime_error("unknown " + std::string(Core::Utils::EnumTraits<E>::FullName()) + " '" + text + "'");
}

void RegisterBase(Engine::BlueprintRegistry& registry) {
    using WC = WindowController;
    // The strings are the keys that blueprints contain, so renaming a member must leave its string
    // alone or authored windows no longer match. HideButton and LinkedComponent may stay null: the
    // controller skips the first and looks for an AWindow on its own object for the second.
    registry.Register<WC>("WindowController")
        .Parsed("Type", &WC::Type, ParseEnum<WindowType>)
        .Ref("HideButton", &WC::HideButton, false)
        .Parsed("StartAnim", &WC::StartAnim, ParseEnum<WC::StartAnimType>)
        .Parsed("EndAnim", &WC::EndAnim, ParseEnum<WC::EndAnimType>)
        .Field("BackgroundHide", &WC::BackgroundHide)
        .Parsed("HideAction", &WC::HideAction, ParseEnum<WC::HideActionType>)
        .Parsed("ShowSounds", &WC::ShowSounds, ParseEnum<Audio::AudioEvent>)
        .Parsed("HideSounds", &WC::HideSounds, ParseEnum<Audio::AudioEvent>)
        .Ref("OverrideCanvas", &WC::OverrideCanvas, false)
        .Field("MaxOrderInLayer", &WC::MaxOrderInLayer)
        .Field("WithBackground", &WC::WithBackground)
        .Field("PauseEnabled", &WC::PauseEnabled)
        .Ref("LinkedComponent", &WC::LinkedComponent, false)
        .Field("showFadeTime", &WC::showFadeTime)
        .Field("showMoveTime", &WC::showMoveTime)
        .Field("showOffset", &WC::showOffset)
        .Field("hideOffset", &WC::hideOffset);

    // A FadeTime authored here replaces the default 0.1 and sets the length of both the fade-in
    // and the fade-out.
    registry.Register<WindowBackground>("WindowBackground")
        .Field("WaitTime", &WindowBackground::WaitTime)
        .Field("FadeTime", &WindowBackground::FadeTime)
        .Ref("OverrideCanvas", &WindowBackground::OverrideCanvas, false);
}

} // namespace

// Run this before the first window blueprint is built, since a blueprint can name just the
// components registered by then.
void RegisterWindowBlueprintComponents() {
    auto& registry = Engine::BlueprintRegistry::Instance();
    RegisterBase(registry);
    RegisterWidgetBlueprintComponents();

    // One entry per window content class.
    registry.Register<TestWindow>("TestWindow")
        .Ref("title", &TestWindow::title, false)
        .Ref("body", &TestWindow::body, false)
        .Ref("okButton", &TestWindow::okButton, false);
    registry.Register<StartMenuWindow>("StartMenuWindow").Ref("playButton", &StartMenuWindow::playButton);
    registry.Register<AgreementWindow>("AgreementWindow").Ref("acceptButton", &AgreementWindow::acceptButton);
    // There are no members to bind; the name alone lets a blueprint carry the class.
    registry.Register<NoInternetWindow>("NoInternetWindow");
    registry.Register<PurchaseFailedWindow>("PurchaseFailedWindow");
    registry.Register<PurchaseSuccessWindow>("PurchaseSuccessWindow").Ref("image", &PurchaseSuccessWindow::image, false);
    registry.Register<ExchangeWindow>("ExchangeWindow")
        .Ref("coinsLackingLabel", &ExchangeWindow::coinsLackingLabel)
        .Ref("coinsPaidLabel", &ExchangeWindow::coinsPaidLabel)
        .Ref("crystalsLabel", &ExchangeWindow::crystalsLabel)
        .Ref("buyButton", &ExchangeWindow::buyButton);
    // The template is bound as a plain value, while the two views, the button and the widget are
    // links.
    registry.Register<ShopWindow>("ShopWindow")
        .Ref("LittleShopView", &ShopWindow::LittleShopView)
        .Ref("BigShopView", &ShopWindow::BigShopView)
        .Ref("closeButton", &ShopWindow::closeButton)
        .Field("moreElemTemplate", &ShopWindow::moreElemTemplate)
        .Ref("crystalWidget", &ShopWindow::crystalWidget, false);
    RegisterJournalBlueprintComponents(registry);
    RegisterRewardWindowBlueprints(registry);
    RegisterAdsBlueprintComponents(registry);
    RegisterOfferBlueprintComponents(registry);
    RegisterLevelFlowBlueprints(registry);
}

} // namespace Quarvel::UI
