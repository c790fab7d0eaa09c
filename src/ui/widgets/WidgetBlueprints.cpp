#include "ui/widgets/WidgetBlueprints.h"

#include "core/utils/EnumTraits.h"
#include "engine/blueprints/BlueprintRegistry.h"
#include "engine/blueprints/FieldText.h"
#include "engine/ui/Text.h"
#include "ui/widgets/BalanceWidget.h"
#include "ui/widgets/FlyingResource.h"
#include "ui/widgets/LivesWidget.h"
#include "ui/widgets/PrettyTimer.h"
#include "ui/widgets/PrettyTimerWithLetters.h"
#include "ui/widgets/ResourceFlyingController.h"

#include <stdexcept>
#include <string>

namespace Quarvel::UI {

namespace {

FlyingResourceType ParseType(const std::string& text) {
    if (text == "Crystals") return FlyingResourceType::Crystals;
    if (text == "Gold") return FlyingResourceType::Gold;
    if (text == "Live") return FlyingResourceType::Live;
    throw std::runtime_error("unknown flying resource type '" + text + "'");
}

// "Gold=path;Crystals=path": the icon blueprint of each type.
void ParseSettings(ResourceFlyingController& controller, const std::string& text) {
    controller.flyingResourceSettings.clear();
    for (const auto& entry : Engine::FieldText::SplitList(text)) {
        const auto at = entry.find('=');
        if (at == std::string::npos || at + 1 == entry.size()) throw std::runtime_error("flying resource '" + entry + "' names no blueprint");
        controller.flyingResourceSettings[ParseType(entry.substr(0, at))] = entry.substr(at + 1);
    }
}

} // namespace

void RegisterWidgetBlueprintComponents() {
    using Engine::UI::Text;
    auto& registry = Engine::BlueprintRegistry::Instance();
    registry.Register<PrettyTimer>("PrettyTimer")
        .Ref("minutesLabel", &PrettyTimer::minutesLabel)
        .Ref("secondsLabel", &PrettyTimer::secondsLabel);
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
    registry.Register<FlyingResource>("FlyingResource").Parsed("type", &FlyingResource::type, ParseType);
    registry.Register<ResourceFlyingController>("ResourceFlyingController")
        .Field("scaleMin", &ResourceFlyingController::scaleMin)
        .Field("scaleMax", &ResourceFlyingController::scaleMax)
        .Custom("flyingResourceSettings", [](ResourceFlyingController& c, const std::string& text, Engine::BlueprintResolver&) { ParseSettings(c, text); });
}

} // namespace Quarvel::UI
