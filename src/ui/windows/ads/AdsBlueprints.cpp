/*
 * Tells the blueprint registry which component types exist for ads and tooltips, and which of
 * their members can be filled by name. RegisterAdsBlueprintComponents chains the fields onto each
 * registered type, passing a member pointer for each so that the registry can reach it on an
 * instance. The tooltip summoners share three inherited fields, so they go through one template
 * instead of repeating the list.
 */
#include "ui/windows/ads/AdsBlueprints.h"

#include "engine/blueprints/BlueprintRegistry.h"
#include "engine/blueprints/FieldText.h"
#include "engine/localization/LocalizationParamsManager.h"
#include "engine/motion/Skeleton.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/tooltips/RichTextSpriteClickHandler.h"
#include "ui/tooltips/TooltipScript.h"
#include "ui/tooltips/TooltipSummoner.h"
#include "ui/windows/ads/AdvertisingButton.h"
#include "ui/windows/ads/DummyAd.h"
#include "ui/windows/ads/TelevisorWidgetScript.h"
#include "ui/windows/ads/TelevisorWindow.h"

#include <stdexcept>
#include <string>

namespace Quarvel::UI {

namespace {

// The address of an inherited member has the base class's member-pointer type, so it is cast to a
// pointer into T to match ComponentFields<T>. The cast is implicit in the language, but spelling
// it out lets Field and Ref see T. For TooltipSummonerBase itself it changes nothing.
template <typename T>
void RegisterSummonerFields(Engine::ComponentFields<T> fields) {
    using B = TooltipSummonerBase;
    fields.Field("localeKey", static_cast<std::string T::*>(&B::localeKey))
        .Ref("localeParams", static_cast<std::shared_ptr<Engine::LocalizationParamsManager> T::*>(&B::localeParams), false)
        .Field("resourcePath", static_cast<std::string T::*>(&B::resourcePath));
}

} // namespace

void RegisterAdsBlueprintComponents(Engine::BlueprintRegistry& registry) {
    registry.Register<TelevisorWindow>("TelevisorWindow")
        .ObjectRef("firstStage", &TelevisorWindow::firstStage)
        .ObjectRef("secondStage", &TelevisorWindow::secondStage)
        .Ref("adButton", &TelevisorWindow::adButton)
        .Ref("getRewardButton", &TelevisorWindow::getRewardButton)
        .ObjectRef("crystalObject", &TelevisorWindow::crystalObject, false);
    registry.Register<DummyAd>("DummyAd").Ref("label", &DummyAd::label).Field("adTime", &DummyAd::adTime);
    // No fields here: this component gets its controller from Inject, Init or the shared state
    // when it is enabled.
    registry.Register<AdvertisingButton>("AdvertisingButton");
    // When button is left empty, OnEnable looks for a Button on the same object.
    registry.Register<AddCrystalsButton>("AddCrystalsButton")
        .ObjectRef("notificationMark", &AddCrystalsButton::notificationMark, false)
        .ObjectRef("plusMark", &AddCrystalsButton::plusMark, false)
        .Ref("button", &AddCrystalsButton::button, false);
    registry.Register<TelevisorWidgetScript>("TelevisorWidgetScript")
        .Ref("button", &TelevisorWidgetScript::button)
        .Ref("tooltipSummoner", &TelevisorWidgetScript::tooltipSummoner)
        .Ref("tooltipParams", &TelevisorWidgetScript::tooltipParams)
        .Ref("animation", &TelevisorWidgetScript::animation, false);

    registry.Register<TooltipScript>("TooltipScript")
        .Ref("label", &TooltipScript::label)
        .Ref("arrow", &TooltipScript::arrow)
        .Ref("body", &TooltipScript::body)
        .Field("arrowOffset", &TooltipScript::arrowOffset)
        .Field("usePrefferedSize", &TooltipScript::usePrefferedSize);
    // T is deduced from the value Register returns, so each of these calls adds the fields to its
    // own type.
    RegisterSummonerFields(registry.Register<TooltipSummoner>("TooltipSummoner"));
    RegisterSummonerFields(registry.Register<RichTextSpriteTooltipSummoner>("RichTextSpriteTooltipSummoner"));
    RegisterSummonerFields(registry.Register<TooltipSummonerBase>("TooltipSummonerBase"));
    registry.Register<RichTextSpriteClickHandler>("RichTextSpriteClickHandler")
        .Field("target", &RichTextSpriteClickHandler::target)
        .Field("clickZoneOffsetPx", &RichTextSpriteClickHandler::clickZoneOffsetPx);
}

} // namespace Quarvel::UI
