/*
 * Connects the offer windows to the blueprint system and to the offers controller. One function
 * registers each component under the name blueprints use and binds their keys to C++ members; two
 * of those keys need custom parsers, which read text at once but leave object lookup to a deferred
 * resolver step. The other function gives the controller a callback that queues an OfferWindow and
 * shows the offer in it.
 */
#include "ui/windows/offers/OfferWindowsSetup.h"

#include "core/utils/EnumTraits.h"
#include "engine/GameObject.h"
#include "engine/blueprints/BlueprintRegistry.h"
#include "engine/blueprints/FieldText.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "meta/offers/OffersController.h"
#include "ui/WindowManager.h"
#include "ui/widgets/BalanceWidget.h"
#include "ui/widgets/GlintAnimation.h"
#include "ui/widgets/LobbyRightWidgetScript.h"
#include "ui/widgets/OffersWidgetViewScript.h"
#include "ui/widgets/PrettyTimerWithLetters.h"
#include "ui/widgets/PurchaseButton.h"
#include "ui/widgets/VerticalScrollRectWithButtons.h"
#include "ui/windows/offers/OfferLayoutFitter.h"
#include "ui/windows/offers/OfferPayoutItem.h"
#include "ui/windows/offers/OfferRejectWindow.h"
#include "ui/windows/offers/OfferTimerAnimationHelper.h"
#include "ui/windows/offers/OfferView.h"
#include "ui/windows/offers/OfferWindow.h"

#include <stdexcept>
#include <string>

namespace Quarvel::UI {

namespace {

using Engine::BlueprintResolver;
namespace FieldText = Engine::FieldText;

// "Hurry=Stickers/Hurry;BestPrice=Stickers/Best": the object of each sticker kind.
void ParseStickers(OfferView& view, const std::string& text, BlueprintResolver& resolver) {
    // shared_from_this yields a base pointer, hence the cast. The deferred step below captures
    // this pointer, so the view stays alive until that step has run.
    auto self = std::static_pointer_cast<OfferView>(view.shared_from_this());
    // Collected first and applied later: a malformed entry throws before StickersDict is touched.
    std::vector<std::pair<Core::State::StickerType, std::string>> entries;
    for (const auto& entry : FieldText::SplitList(text)) {
        const auto at = entry.find('=');
        // Rejects both "Hurry" and "Hurry=". An entry such as "=Stickers/Hurry" passes here and
        // reaches the kind check with an empty name.
        if (at == std::string::npos || at + 1 == entry.size()) throw std::runtime_error("sticker '" + entry + "' names no object");
        const auto kind = Core::Utils::EnumTraits<Core::State::StickerType>::TryParse(entry.substr(0, at), false);
        if (!kind) throw std::runtime_error("unknown sticker kind '" + entry.substr(0, at) + "'");
        // For "Hurry=Stickers/Hurry" the '=' is at 5, so the kind is characters 0 to 4 and the
        // path starts at 6. Only the first '=' splits; a later one stays in the path.
        entries.emplace_back(*kind, entry.substr(at + 1));
    }
    // Paths are resolved relative to the view's own object, and only when the resolver runs this
    // step. A bad path therefore throws from here and not from the parse above.
    resolver.Later([self, entries, &resolver] {
        self->StickersDict.clear();
        for (const auto& [kind, path] : entries) {
            auto found = resolver.FindObject(*self->GetGameObject(), path);
            if (!found) throw std::runtime_error("no object at '" + path + "'");
            // If a kind is listed twice, the later entry replaces the earlier one.
            self->StickersDict[kind] = found;
        }
    });
}

// "Slots/A;Slots/B": the layout slots in their order.
void ParseSlots(OfferLayoutFitter1& fitter, const std::string& text, BlueprintResolver& resolver) {
    // Same pattern as the stickers: the typed shared pointer keeps the fitter alive for the
    // deferred step.
    auto self = std::static_pointer_cast<OfferLayoutFitter1>(fitter.shared_from_this());
    const auto paths = FieldText::SplitList(text);
    resolver.Later([self, paths, &resolver] {
        // Order is significant: "Slots/A;Slots/B" puts A at index 0 and B at index 1. Unlike the
        // sticker map, a path listed twice gives two entries.
        self->layoutsOrder.clear();
        for (const auto& path : paths) {
            auto found = resolver.FindObject(*self->GetGameObject(), path);
            if (!found) throw std::runtime_error("no object at '" + path + "'");
            self->layoutsOrder.push_back(found);
        }
    });
}

} // namespace

// The strings are the contract with the blueprint data. Renaming a C++ member is harmless as long
// as its string stays, while changing a string breaks the blueprints that use it.
void RegisterOfferBlueprintComponents(Engine::BlueprintRegistry& registry) {
    using Engine::UI::Button;
    using Engine::UI::Text;
    // The trailing false goes with the members that the window's header calls optional; Show and
    // the view parent choice cope with both being null.
    registry.Register<OfferWindow>("OfferWindow")
        .ObjectRef("viewParent", &OfferWindow::viewParent, false)
        .Ref("crystalWidget", &OfferWindow::crystalWidget, false);
    registry.Register<OfferRejectWindow>("OfferRejectWindow")
        .Ref("yesButton", &OfferRejectWindow::yesButton)
        .Ref("noButton", &OfferRejectWindow::noButton);
    // References without a trailing false are the ones the header does not mark as optional: the
    // two buttons and the layout fitter. Stickers need ParseStickers because one text value fills
    // a whole map.
    registry.Register<OfferView>("OfferView")
        .Ref("purchaseButton", &OfferView::purchaseButton)
        .Ref("cancelButton", &OfferView::cancelButton)
        .Ref("title", &OfferView::title, false)
        .Ref("debugTitle", &OfferView::debugTitle, false)
        .Ref("layoutFitter", &OfferView::layoutFitter)
        .Ref("timer", &OfferView::timer, false)
        .ObjectRef("timerBackground", &OfferView::timerBackground, false)
        .Custom("stickers", ParseStickers)
        .ObjectRef("saleObject", &OfferView::saleObject, false);
    // The slots are a list of objects, which a single ObjectRef cannot express, so ParseSlots
    // fills them.
    registry.Register<OfferLayoutFitter1>("OfferLayoutFitter1").Custom("layoutsOrder", ParseSlots, true);
    registry.Register<OfferPayoutItem>("OfferPayoutItem")
        .Ref("amountLabel", &OfferPayoutItem::amountLabel)
        .Ref("icon", &OfferPayoutItem::icon, false)
        .Field("tooltipTerm", &OfferPayoutItem::tooltipTerm);
    registry.Register<OfferTimerAnimationHelper>("OfferTimerAnimationHelper")
        .Field("listeningName", &OfferTimerAnimationHelper::listeningName)
        .Field("sendingName", &OfferTimerAnimationHelper::sendingName);
    registry.Register<OffersWidgetViewScript>("OffersWidgetViewScript")
        .Ref("timer", &OffersWidgetViewScript::timer)
        .Ref("button", &OffersWidgetViewScript::button);
    registry.Register<LobbyRightWidgetScript>("LobbyRightWidgetScript").ObjectRef("widgetsParent", &LobbyRightWidgetScript::widgetsParent, false);
    registry.Register<GlintAnimation>("GlintAnimation")
        .Field("cdMin", &GlintAnimation::cdMin)
        .Field("cdMax", &GlintAnimation::cdMax)
        .Field("cooldown", &GlintAnimation::cooldown)
        .Field("glintTime", &GlintAnimation::glintTime)
        .Field("startLocation", &GlintAnimation::startLocation)
        .Field("endLocation", &GlintAnimation::endLocation)
        .Field("matAsset", &GlintAnimation::matAsset)
        .Field("manualActivation", &GlintAnimation::manualActivation)
        .Field("listeningEvent", &GlintAnimation::listeningEvent)
        .Field("sendingEvent", &GlintAnimation::sendingEvent)
        .Field("starter", &GlintAnimation::starter)
        .Ref("shine", &GlintAnimation::shine, false);
    registry.Register<VerticalScrollRectWithButtons>("VerticalScrollRectWithButtons")
        .Ref("scroll", &VerticalScrollRectWithButtons::scroll)
        .Ref("upBtn", &VerticalScrollRectWithButtons::upBtn)
        .Ref("downBtn", &VerticalScrollRectWithButtons::downBtn)
        .ObjectRef("content", &VerticalScrollRectWithButtons::content)
        .Field("desiredVisibleItemsCount", &VerticalScrollRectWithButtons::desiredVisibleItemsCount);
}

// Has to run before the controller presents an offer by itself, since this callback is what queues
// the window.
void RegisterOfferWindowOpener() {
    Core::State::OffersController::SetWindowOpener([](Core::State::OfferPtr offer, std::string source) {
        // Offer and source are captured by value: the inner callback may run after the outer one
        // has returned, and its copy of the pointer keeps the offer alive until then.
        return WindowManager::EnqueueWindowCoroutine<OfferWindow>([offer, source](OfferWindow& w) { w.Show(offer, source); });
    });
}

} // namespace Quarvel::UI
