/*
 * Tells the blueprint registry which widget components exist, under which names, and how their
 * authored fields map to members. Most fields bind directly to a member; the flying resource types
 * and their icon settings are text that the parsers here turn into values, throwing on input they
 * can't read. Both shop lot kinds share one helper for their common fields. The strings are the
 * names blueprints use, so renaming one means changing the blueprints that use it.
 */
#include "ui/widgets/WidgetBlueprints.h"

#include "core/utils/EnumTraits.h"
#include "engine/blueprints/BlueprintRegistry.h"
#include "engine/blueprints/FieldText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/BalanceWidget.h"
#include "ui/widgets/FlyingResource.h"
#include "ui/widgets/LivesWidget.h"
#include "ui/widgets/PrettyTimer.h"
#include "ui/widgets/PrettyTimerWithLetters.h"
#include "ui/widgets/PurchaseButton.h"
#include "ui/widgets/ResourceFlyingController.h"
#include "ui/widgets/ShopButtonProvider.h"
#include "ui/widgets/ShopOpenButton.h"
#include "ui/widgets/ShopView.h"

#include <stdexcept>
#include <string>

namespace Quarvel::UI {

namespace {

// Matches the exact spelling, case included, and throws on anything else, so a typing error isn't
// taken for some default type. It reads both the "type" field and the names in the settings list.
FlyingResourceType ParseType(const std::string& text) {
    if (text == "Crystals") return FlyingResourceType::Crystals;
    if (text == "Gold") return FlyingResourceType::Gold;
    if (text == "Live") return FlyingResourceType::Live;
    throw std::runtime_error("unknown flying resource type '" + text + "'");
}

// "Gold=path;Crystals=path": the icon blueprint of each type.
void ParseSettings(ResourceFlyingController& controller, const std::string& text) {
    // The text replaces the whole map, so entries from an earlier parse don't linger.
    controller.flyingResourceSettings.clear();
    for (const auto& entry : Engine::FieldText::SplitList(text)) {
        const auto at = entry.find('=');
        // Rejects an entry without '=' and one with nothing after it: in "Gold=" the '=' is at 4
        // and the size is 5, so 4 + 1 == 5 throws.
        if (at == std::string::npos || at + 1 == entry.size()) throw std::runtime_error("flying resource '" + entry + "' names no blueprint");
        // Only the first '=' splits the entry, and a type given twice keeps its last path.
        controller.flyingResourceSettings[ParseType(entry.substr(0, at))] = entry.substr(at + 1);
    }
}

// The fields every shop lot has.
template <typename P>
Engine::ComponentFields<P> LotFields(Engine::ComponentFields<P> fields) {
    using Engine::UI::Image;
    using Engine::UI::Text;
    // The template keyword is needed because the type of fields depends on P. The trailing false
    // goes with the members that ShopButtonProvider declares as optional. Its slot member isn't
    // bound here, since ShopView::AddOffers sets it when it places the lot.
    fields.template Ref<PurchaseButton>("purchaseButton", &P::purchaseButton)
        .template Ref<Text>("amountLabel", &P::amountLabel)
        .template Ref<Text>("titleLabel", &P::titleLabel, false)
        .template Ref<Image>("picture", &P::picture)
        .template Ref<Image>("shine", &P::shine, false)
        .ObjectRef("bestFlag", &P::bestFlag, false)
        .template Ref<Text>("bestFlagLabel", &P::bestFlagLabel, false)
        .template Ref<Text>("saleLabel", &P::saleLabel, false);
    // Returned so that the big lot can chain its own fields after the shared ones.
    return fields;
}

} // namespace

void RegisterWidgetBlueprintComponents() {
    using Engine::UI::Text;
    // The components below go into this one shared registry, so call this before loading
    // blueprints that name them.
    auto& registry = Engine::BlueprintRegistry::Instance();
    registry.Register<PrettyTimer>("PrettyTimer").Ref("minutesLabel", &PrettyTimer::minutesLabel).Ref("secondsLabel", &PrettyTimer::secondsLabel);
    registry.Register<PrettyTimerWithLetters>("PrettyTimerWithLetters");
    registry.Register<BalanceCoinsWidget>("BalanceCoinsWidget").Ref<Text>("balanceText", &BalanceCoinsWidget::balanceText);
    registry.Register<BalanceCrystalWidget>("BalanceCrystalWidget")
        .Ref<Text>("balanceText", &BalanceCrystalWidget::balanceText)
        .ObjectRef("plusGo", &BalanceCrystalWidget::plusGo, false);
    registry.Register<LivesWidget>("LivesWidget")
        .Ref("livesCounter", &LivesWidget::livesCounter)
        .Ref("livesTimer", &LivesWidget::livesTimer)
        .ObjectRef("immortalIco", &LivesWidget::immortalIco)
        .Ref("immortalTimer", &LivesWidget::immortalTimer);
    registry.Register<PurchaseButton>("PurchaseButton")
        .Ref("priceLabel", &PurchaseButton::priceLabel)
        .Ref("currencyLabel", &PurchaseButton::currencyLabel)
        .ObjectRef("crystalIcon", &PurchaseButton::crystalIcon, false)
        .ObjectRef("busyIndicator", &PurchaseButton::busyIndicator, false)
        .Field("source", &PurchaseButton::source);
    LotFields(registry.Register<ShopButtonProvider_Lil>("ShopButtonProvider_Lil"));
    // The rows, the column and the head may be left out: Init skips items whose parent is missing,
    // and SetExpensive does nothing without a head and its label. An empty rewardItemTemplate
    // builds no items.
    LotFields(registry.Register<ShopButtonProvider_Big>("ShopButtonProvider_Big"))
        .ObjectRef("rewardsRow0", &ShopButtonProvider_Big::rewardsRow0, false)
        .ObjectRef("rewardsRow1", &ShopButtonProvider_Big::rewardsRow1, false)
        .ObjectRef("rewardsColumn", &ShopButtonProvider_Big::rewardsColumn, false)
        .Field("rewardItemTemplate", &ShopButtonProvider_Big::rewardItemTemplate)
        .ObjectRef("head", &ShopButtonProvider_Big::head, false)
        .Ref("headLabel", &ShopButtonProvider_Big::headLabel, false);
    // An authored source replaces the member's default and is what the shop window receives on a
    // click.
    registry.Register<ShopOpenButton>("ShopOpenButton").Field("source", &ShopOpenButton::source);
    // Without content the slots go under the view's own object, and without slotTemplate they are
    // plain objects. If lotSample_offer is empty, a running cyclic offer gets no lot and AddOffers
    // logs an error.
    registry.Register<ShopView>("ShopView")
        .ObjectRef("content", &ShopView::content, false)
        .Field("slotTemplate", &ShopView::slotTemplate)
        .Field("lotSample_lil", &ShopView::lotSample_lil, true)
        .Field("lotSample_big", &ShopView::lotSample_big, true)
        .Field("lotSample_offer", &ShopView::lotSample_offer)
        .Field("showTime", &ShopView::showTime)
        .Field("showDelay", &ShopView::showDelay);
    // Goes through ParseType because the member is an enum while the authored value is text.
    registry.Register<FlyingResource>("FlyingResource").Parsed("type", &FlyingResource::type, ParseType);
    // The settings fill a map from a list, so they take a custom reader. Its resolver argument
    // stays unused, since the paths are stored as plain strings.
    registry.Register<ResourceFlyingController>("ResourceFlyingController")
        .Field("scaleMin", &ResourceFlyingController::scaleMin)
        .Field("scaleMax", &ResourceFlyingController::scaleMax)
        .Custom("flyingResourceSettings",
                [](ResourceFlyingController& c, const std::string& text, Engine::BlueprintResolver&) { ParseSettings(c, text); });
}

} // namespace Quarvel::UI
