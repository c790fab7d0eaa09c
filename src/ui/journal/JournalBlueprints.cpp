/*
 * Describes the journal and delivery components to the blueprint registry, so that a class and its
 * members can be reached by string. Each chain starts with the class name and goes on, where there
 * is something to bind, with pairs of a key and a pointer to the member behind it. The function
 * ends by installing the delivery window's opener, so calling it sets up more than the registry.
 */
#include "ui/journal/JournalBlueprints.h"

#include "engine/blueprints/BlueprintRegistry.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/journal/DeliveryAdsButton.h"
#include "ui/journal/JournalCard.h"
#include "ui/journal/JournalItem.h"
#include "ui/journal/JournalSpecsLayout.h"
#include "ui/journal/JournalTimerBar.h"
#include "ui/journal/UpgradesButtonWidget.h"
#include "ui/windows/DeliveryWindow.h"
#include "ui/windows/JournalWindow.h"

namespace Quarvel::UI {

// Each key repeats its member's name letter for letter, but the compiler does not tie the two
// together. After a member is renamed, the old pointer no longer compiles, while the old string
// still does, so a change to a key has to be matched in the blueprints that use it.
void RegisterJournalBlueprintComponents(Engine::BlueprintRegistry& registry) {
    // Member addresses are taken here from a free function, so these members must be public or
    // their class must befriend this function.
    registry.Register<JournalItem>("JournalItem")
        .Ref("titleLabel", &JournalItem::titleLabel)
        .ObjectRef("lockObject", &JournalItem::lockObject)
        .ObjectRef("selected", &JournalItem::selected)
        .ObjectRef("upgsLayout", &JournalItem::upgsLayout)
        .Ref("upgSample", &JournalItem::upgSample)
        .ObjectRef("recommended", &JournalItem::recommended)
        .ObjectRef("maxRate", &JournalItem::maxRate);
    // JournalUpgradeBar has no header of its own among the includes; its definition arrives
    // through one of the others.
    registry.Register<JournalUpgradeBar>("JournalUpgradeBar")
        .Ref("leftValLabel", &JournalUpgradeBar::leftValLabel)
        .Ref("rightValLabel", &JournalUpgradeBar::rightValLabel)
        .Ref("bar", &JournalUpgradeBar::bar)
        .Ref("directionMask", &JournalUpgradeBar::directionMask)
        .ObjectRef("arrow", &JournalUpgradeBar::arrow)
        .Ref("descriptionLabel", &JournalUpgradeBar::descriptionLabel);
    registry.Register<JournalSpecsLayout>("JournalSpecsLayout").Ref("barTemplate", &JournalSpecsLayout::barTemplate);
    registry.Register<JournalTimerBar>("JournalTimerBar")
        .Ref("bar", &JournalTimerBar::bar)
        .Ref("text", &JournalTimerBar::text)
        .Ref("car", &JournalTimerBar::car, false);
    // Nothing to bind: the component finds its Button on its own object and is given its card,
    // both in Init.
    registry.Register<DeliveryAdsButton>("DeliveryAdsButton");
    registry.Register<UpgradesButtonWidget>("UpgradesButtonWidget");
    registry.Register<JournalCard>("JournalCard")
        .Ref("title", &JournalCard::title)
        .Ref("body", &JournalCard::body)
        .ObjectRef("upgradeRoot", &JournalCard::upgradeRoot)
        .ObjectRef("compositeCostTemplate", &JournalCard::compositeCostTemplate)
        .ObjectRef("freePriceTemplate", &JournalCard::freePriceTemplate)
        .Ref("upgradeButton", &JournalCard::upgradeButton)
        .ObjectRef("deliveryTimerRoot", &JournalCard::deliveryTimerRoot)
        .Ref("deliveryLabel", &JournalCard::deliveryLabel)
        .Ref("upgradeCostCoins", &JournalCard::upgradeCostCoins)
        .Ref("upgradeCostCryst", &JournalCard::upgradeCostCryst)
        .ObjectRef("deliveryRoot", &JournalCard::deliveryRoot)
        .ObjectRef("timerPlace", &JournalCard::timerPlace)
        .Ref("payoffBtn", &JournalCard::payoffBtn)
        .Ref("journalTimerBar", &JournalCard::journalTimerBar)
        .ObjectRef("instantDeliveryLabel", &JournalCard::instantDeliveryLabel)
        .Ref("payoffBtnText", &JournalCard::payoffBtnText)
        .Ref("adButton", &JournalCard::adButton)
        .Ref("specLayout", &JournalCard::specLayout);
    // autoScrollMaxSpeed goes through Field, not Ref, as it is a setting of the window itself and
    // not a link to another object.
    registry.Register<JournalWindow>("JournalWindow")
        .Ref("journalItem", &JournalWindow::journalItem)
        .Ref("cardItem", &JournalWindow::cardItem)
        .Field("autoScrollMaxSpeed", &JournalWindow::autoScrollMaxSpeed);
    // DeliveryMan and FlyItemStartPosition start with a capital, unlike the other keys, because
    // their members do; keep the case when editing.
    registry.Register<DeliveryWindow>("DeliveryWindow")
        .Ref("buttonGet", &DeliveryWindow::buttonGet)
        .Ref("buttonOpenBox", &DeliveryWindow::buttonOpenBox)
        .Ref("boxClicker", &DeliveryWindow::boxClicker, false)
        .Ref("zevereText", &DeliveryWindow::zevereText)
        .Ref("content", &DeliveryWindow::content)
        .Ref("arrowLeft", &DeliveryWindow::arrowLeft)
        .Ref("arrowRight", &DeliveryWindow::arrowRight)
        .ObjectRef("DeliveryMan", &DeliveryWindow::DeliveryMan)
        .Ref("FlyItemStartPosition", &DeliveryWindow::FlyItemStartPosition)
        .ObjectRef("scrollContentGlow", &DeliveryWindow::scrollContentGlow, false)
        .ObjectRef("itemSample", &DeliveryWindow::itemSample)
        .Ref("boxAnimator", &DeliveryWindow::boxAnimator, false);
    // A static call, so no DeliveryWindow has to exist yet. It runs on each call of this function,
    // after all the classes above are registered.
    DeliveryWindow::InstallOpener();
}

} // namespace Quarvel::UI
