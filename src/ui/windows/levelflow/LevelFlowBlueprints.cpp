/*
 * Tells the blueprint registry how to fill the widgets and windows of the level flow from authored
 * text. Each Register call ties a component name to a chain of fields, and each field ties a text
 * key to a C++ member. Plain references and values use the registry's own readers, while enums and
 * objective dictionaries go through the helpers at the top. Those helpers throw on bad text, so a
 * wrong name or path stops with a message rather than leaving a member unset.
 * RegisterLevelFlowBlueprints is the one way in, as the rest sits in an unnamed namespace.
 */
#include "ui/windows/levelflow/LevelFlowBlueprints.h"

#include "core/config/defs/GoalInfo.h"
#include "core/utils/EnumTraits.h"
#include "engine/GameObject.h"
#include "engine/blueprints/BlueprintRegistry.h"
#include "engine/blueprints/FieldText.h"
#include "engine/localization/LocalizationParamsManager.h"
#include "engine/motion/Animator.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Skeleton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "meta/BoosterName.h"
#include "ui/tooltips/TooltipSummoner.h"
#include "ui/widgets/BalanceWidget.h"
#include "ui/widgets/BoosterButton.h"
#include "ui/widgets/BoosterCounter.h"
#include "ui/widgets/ObjectiveElement.h"
#include "ui/widgets/PauseButton.h"
#include "ui/widgets/PlayButtonWidget.h"
#include "ui/widgets/PrettyTimer.h"
#include "ui/widgets/RemainingObjective.h"
#include "ui/widgets/StageBoosterButton.h"
#include "ui/widgets/StageUI.h"
#include "ui/widgets/StartLevelGoal.h"
#include "ui/widgets/WinWindowGoal.h"
#include "ui/windows/levelflow/LastLevelWindow.h"
#include "ui/windows/levelflow/LevelFailedWindow.h"
#include "ui/windows/levelflow/ObjectivesWindow.h"
#include "ui/windows/levelflow/PauseWindow.h"
#include "ui/windows/levelflow/RetryLevelWindow.h"
#include "ui/windows/levelflow/StartLevelWindow.h"
#include "ui/windows/levelflow/WinWindow.h"
#include "ui/windows/levelflow/WinWindowDoubleRewardsButton.h"
#include "ui/windows/levelflow/WinWindowGoalsHolder.h"
#include "ui/windows/levelflow/WinWindowGoldCounter.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Quarvel::UI {

namespace {

using Engine::BlueprintResolver;
using Engine::ComponentFields;
using ObjectiveType = Core::Defs::ObjectiveType;

// Turns authored text into an enum value by its EnumTraits name. Unknown text throws with the
// enum's full name and the text itself, so the message alone shows which word to correct; there is
// no fallback value.
template <typename E>
E ParseEnum(const std::string& text) {
    if (auto value = Core::Utils::EnumTraits<E>::TryParse(text)) return *value;
    throw std::runtime_error("unknown " + std::string(Core::Utils::EnumTraits<E>::FullName()) + " '" + text + "'");
}

// "SCORE=path;LIKES=path": one entry per objective in authored order.
std::vector<std::pair<ObjectiveType, std::string>> ObjectiveEntries(const std::string& text) {
    std::vector<std::pair<ObjectiveType, std::string>> entries;
    for (const auto& entry : Engine::FieldText::SplitList(text)) {
        const auto at = entry.find('=');
        // The first '=' splits the entry: "SCORE=Goals/Score" has it at 5, giving "SCORE" and
        // "Goals/Score". An entry with no '=' is refused, and so is "SCORE=", where 5 + 1 equals
        // the size of 6 and no path is left.
        if (at == std::string::npos || at + 1 == entry.size()) throw std::runtime_error("objective entry '" + entry + "' names no object");
        entries.emplace_back(ParseEnum<ObjectiveType>(entry.substr(0, at)), entry.substr(at + 1));
    }
    return entries;
}

// A dictionary from objective to a component of the row's object.
template <typename T, typename Row>
std::function<void(T&, const std::string&, BlueprintResolver&)> RowsOf(Core::Utils::OrderedMap<ObjectiveType, std::shared_ptr<Row>> T::*member) {
    // The setter works in two steps. The text is split and its objective names are checked as soon
    // as the field is read, but the paths are looked up in the step given to Later. A misspelt
    // objective therefore fails earlier than a wrong path.
    return [member](T& component, const std::string& text, BlueprintResolver& resolver) {
        // The deferred step needs the component after this call has returned, so it captures an
        // owning pointer instead of the reference. The cast is needed because shared_from_this
        // yields a pointer to a base type.
        auto self = std::static_pointer_cast<T>(component.shared_from_this());
        auto entries = ObjectiveEntries(text);
        // The entries are copied into the step, but the resolver is captured by reference, so it
        // must still exist when the step runs.
        resolver.Later([self, member, entries, &resolver] {
            auto& rows = (*self).*member;
            // The authored list replaces the dictionary as a whole; rows put there beforehand do
            // not survive next to it.
            rows.Clear();
            for (const auto& [type, path] : entries) rows.Set(type, ComponentFields<T>::template ResolveComponent<Row>(*self, path, resolver));
        });
    };
}

// A dictionary from objective to an object.
template <typename T>
std::function<void(T&, const std::string&, BlueprintResolver&)>
ObjectsOf(Core::Utils::OrderedMap<ObjectiveType, std::shared_ptr<Engine::GameObject>> T::*member) {
    // Takes the same two steps as RowsOf, for dictionaries that hold the objects themselves and
    // need no component on them.
    return [member](T& component, const std::string& text, BlueprintResolver& resolver) {
        auto self = std::static_pointer_cast<T>(component.shared_from_this());
        auto entries = ObjectiveEntries(text);
        resolver.Later([self, member, entries, &resolver] {
            auto& objects = (*self).*member;
            objects.Clear();
            for (const auto& [type, path] : entries) {
                auto found = resolver.FindObject(*self->GetGameObject(), path);
                // Checked here because FindObject reports a missing object as null; stored as it
                // is, the null would surface only later, far from the path that caused it.
                if (!found) throw std::runtime_error("no object at '" + path + "'");
                objects.Set(type, found);
            }
        });
    };
}

// The quoted names are the keys the authored data uses, and nothing links them to the C++ names
// but these lines. Renaming a member leaves the data valid as long as its string stays, while
// changing a string means changing the data too. Ref fills a pointer to a component, ObjectRef a
// pointer to a game object, Field a plain value such as a number or colour, and Parsed a value
// made by the function named last.
void RegisterWidgets(Engine::BlueprintRegistry& registry) {
    registry.Register<BoosterCounter>("BoosterCounter")
        .ObjectRef("counterText", &BoosterCounter::counterText)
        .ObjectRef("plus", &BoosterCounter::plus)
        .ObjectRef("check", &BoosterCounter::check)
        .ObjectRef("infinitive", &BoosterCounter::infinitive);
    registry.Register<BoosterButton>("BoosterButton")
        .Parsed("booster", &BoosterButton::booster, ParseEnum<Core::State::BoosterName>)
        .Ref("counter", &BoosterButton::counter)
        .ObjectRef("bufftimerObj", &BoosterButton::bufftimerObj, false)
        .Ref("buffTimer", &BoosterButton::buffTimer, false)
        .ObjectRef("open", &BoosterButton::open, false)
        .ObjectRef("backOn", &BoosterButton::backOn, false)
        .Ref("animator", &BoosterButton::animator, false)
        .Ref("skeleton", &BoosterButton::skeleton, false)
        .Ref("autoboosterTooltip", &BoosterButton::autoboosterTooltip, false)
        .ObjectRef("close", &BoosterButton::close, false)
        .Ref("closeTooltip", &BoosterButton::closeTooltip, false);
    registry.Register<StageBoosterButton>("StageBoosterButton")
        .Parsed("booster", &StageBoosterButton::booster, ParseEnum<Core::State::BoosterName>)
        .Ref("icon", &StageBoosterButton::icon, false)
        .Ref("counter", &StageBoosterButton::counter, false)
        .Parsed("boosterIcons", &StageBoosterButton::boosterIcons, StageBoosterButton::ParseIcons)
        .Field("cooldownSec", &StageBoosterButton::cooldownSec)
        .Ref("button", &StageBoosterButton::button, false);
    registry.Register<PauseButton>("PauseButton").Ref("button", &PauseButton::button, false);
    registry.Register<PlayButtonWidget>("PlayButtonWidget")
        .Ref("btn", &PlayButtonWidget::btn, false)
        .Ref("btnImage", &PlayButtonWidget::btnImage, false)
        .Ref("softText", &PlayButtonWidget::softText, false)
        .Field("softSprite", &PlayButtonWidget::softSprite)
        .Ref("hardText", &PlayButtonWidget::hardText, false)
        .Field("hardSprite", &PlayButtonWidget::hardSprite)
        .Ref("root", &PlayButtonWidget::root, false)
        .Ref("readyAccent", &PlayButtonWidget::readyAccent, false)
        .Ref("readyAccentHard", &PlayButtonWidget::readyAccentHard, false);
    registry.Register<StageUI>("StageUI").Ref("rightPart", &StageUI::rightPart, false).Ref("leftPart", &StageUI::leftPart, false);
    registry.Register<StartLevelGoal>("StartLevelGoal")
        .Ref("valueText", &StartLevelGoal::valueText, false)
        .Ref("tooltip", &StartLevelGoal::tooltip, false);
    registry.Register<ObjectiveElement>("ObjectiveElement").Field("locKey", &ObjectiveElement::locKey, true).Ref("text", &ObjectiveElement::text);
    registry.Register<RemainingObjective>("RemainingObjective")
        .Ref("earnedScoreText", &RemainingObjective::earnedScoreText)
        .Field("completeScoreColor", &RemainingObjective::completeScoreColor)
        .Field("failedScoreColor", &RemainingObjective::failedScoreColor)
        .Ref("goalScoreText", &RemainingObjective::goalScoreText)
        .Field("loseIcon", &RemainingObjective::loseIcon)
        .Field("completeIcon", &RemainingObjective::completeIcon)
        .Ref("mainImage", &RemainingObjective::mainImage)
        .Ref("tooltip", &RemainingObjective::tooltip, false);
    // Registers the fields that both goal components share, with T as WinWindowGoal or a class
    // derived from it. The tag carries only the type, so no component is built to pass it in. The
    // casts are needed because &WinWindowGoal::goalImage is a pointer to a member of WinWindowGoal
    // even when T is the derived class; C++ allows the conversion from base to derived, which
    // makes it fit a registration of T.
    const auto goal = [&registry](auto tag, const char* name) {
        using T = typename decltype(tag)::type;
        return registry.Register<T>(name)
            .Ref("goalImage", static_cast<std::shared_ptr<Engine::UI::Image> T::*>(&WinWindowGoal::goalImage), false)
            .Field("activeColor", static_cast<Engine::Color T::*>(&WinWindowGoal::activeColor))
            .Field("innactiveColor", static_cast<Engine::Color T::*>(&WinWindowGoal::innactiveColor))
            .Ref("scoreText", static_cast<std::shared_ptr<Engine::UI::Text> T::*>(&WinWindowGoal::scoreText), false)
            .ObjectRef("scorePanel", static_cast<std::shared_ptr<Engine::GameObject> T::*>(&WinWindowGoal::scorePanel), false);
    };
    goal(std::type_identity<WinWindowGoal>{}, "WinWindowGoal");
    // The lambda returns the registration, so the chain goes on from there: this component gets
    // the five shared fields and then its own two. A field added to the lambda reaches both goal
    // types.
    goal(std::type_identity<WinWindowMainGoal>{}, "WinWindowMainGoal")
        .Ref("goalText", &WinWindowMainGoal::goalText, false)
        .ObjectRef("goalPanel", &WinWindowMainGoal::goalPanel, false);
}

// For the objective dictionaries, RowsOf deduces both the window and the row type from the member
// pointer. The declaration in the window's header thus decides which component must sit at each
// authored path, and changing the row type there needs no change here.
void RegisterWindows(Engine::BlueprintRegistry& registry) {
    registry.Register<StartLevelWindow>("StartLevelWindow")
        .Ref("canvasGroup", &StartLevelWindow::canvasGroup, false)
        .Ref("startLevelButton", &StartLevelWindow::startLevelButton)
        .Custom("levelGoalsDict", RowsOf(&StartLevelWindow::levelGoalsDict))
        .RefList("boosterButtons", &StartLevelWindow::boosterButtons)
        .Ref("title", &StartLevelWindow::title, false)
        .ObjectRef("hardLevelObject", &StartLevelWindow::hardLevelObject, false)
        .ObjectRef("hardBoosterText", &StartLevelWindow::hardBoosterText, false);
    registry.Register<ObjectivesWindow>("ObjectivesWindow")
        .Custom("objectiveSettings", RowsOf(&ObjectivesWindow::objectiveSettings))
        .Ref("animator", &ObjectivesWindow::animator, false)
        .Ref("localeParams", &ObjectivesWindow::localeParams, false);
    registry.Register<LevelFailedWindow>("LevelFailedWindow")
        .Custom("icons", ObjectsOf(&LevelFailedWindow::icons))
        .Ref("message", &LevelFailedWindow::message)
        .Field("disappearTime", &LevelFailedWindow::disappearTime);
    registry.Register<RetryLevelWindow>("RetryLevelWindow")
        .Ref("tryAgainButton", &RetryLevelWindow::tryAgainButton)
        .Ref("toJournalButton", &RetryLevelWindow::toJournalButton, false)
        .Ref("heartMainImage", &RetryLevelWindow::heartMainImage, false)
        .Field("brokenHeartSprite", &RetryLevelWindow::brokenHeartSprite)
        .Field("unlimitedLivesSprite", &RetryLevelWindow::unlimitedLivesSprite)
        .Custom("objectiveSettings", RowsOf(&RetryLevelWindow::objectiveSettings));
    registry.Register<PauseWindow>("PauseWindow").Ref("quitButton", &PauseWindow::quitButton).Ref("continueButton", &PauseWindow::continueButton);
    registry.Register<LastLevelWindow>("LastLevelWindow").Ref("continueButton", &LastLevelWindow::continueButton);

    registry.Register<WinWindowGoldCounter>("WinWindowGoldCounter")
        .RefList("slots", &WinWindowGoldCounter::slots, true)
        .RefList("particles", &WinWindowGoldCounter::particles);
    registry.Register<WinWindowGoalsHolder>("WinWindowGoalsHolder").Custom("goalsDict", RowsOf(&WinWindowGoalsHolder::goalsDict));
    registry.Register<WinWindowDoubleRewardsButton>("WinWindowDoubleRewardsButton").Ref("adBtn", &WinWindowDoubleRewardsButton::adBtn);
    registry.Register<WinWindow>("WinWindow")
        .Ref("title", &WinWindow::title, false)
        .ObjectRef("content", &WinWindow::content, false)
        .Ref("goldCounter", &WinWindow::goldCounter)
        .Ref("coinsWidget", &WinWindow::coinsWidget, false)
        .ObjectRef("hardLevelObject", &WinWindow::hardLevelObject, false)
        .ObjectRef("x2Object", &WinWindow::x2Object, false)
        .Ref("skipper", &WinWindow::skipper, false)
        .Ref("btn", &WinWindow::btn)
        .ObjectRef("btnLabelCont", &WinWindow::btnLabelCont, false)
        .ObjectRef("btnLabelSkip", &WinWindow::btnLabelSkip, false)
        .Ref("adButton", &WinWindow::adButton, false)
        .Ref("goalsHolder", &WinWindow::goalsHolder, false)
        .Ref("animator", &WinWindow::animator, false);
}

} // namespace

// Must run before any blueprint that uses these component names is read. A new window gets its
// entry in RegisterWindows, and one with animation events of its own also needs its call beside
// the two below.
void RegisterLevelFlowBlueprints(Engine::BlueprintRegistry& registry) {
    // Behaviours must be known before an animator that names them is read.
    ObjectivesWindow::RegisterAnimationEvents();
    WinWindow::RegisterAnimationEvents();
    RegisterWidgets(registry);
    RegisterWindows(registry);
}

} // namespace Quarvel::UI
