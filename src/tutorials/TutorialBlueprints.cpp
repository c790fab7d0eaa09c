#include "tutorials/TutorialBlueprints.h"

#include "core/config/defs/GoalInfo.h"
#include "core/utils/EnumTraits.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/blueprints/Blueprint.h"
#include "engine/blueprints/BlueprintRegistry.h"
#include "engine/blueprints/FieldText.h"
#include "tutorials/OverlayStepHandler.h"
#include "tutorials/TutorConditions.h"
#include "tutorials/TutorStepHandlers.h"
#include "tutorials/TutorSteps.h"
#include "tutorials/TutorialExecutor.h"
#include "tutorials/TutorialsHolder.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quarvel::Tutorials {

namespace {

using Engine::BlueprintRegistry;
using Engine::BlueprintResolver;
using Engine::ComponentFields;

// Spaces around the name are trimmed before the exact match, so " Left " can match where "left"
// would not. The error quotes the untrimmed text, which keeps stray characters visible.
template <typename E>
E ParseEnum(const std::string& text) {
    if (auto value = Core::Utils::EnumTraits<E>::TryParseExact(Engine::FieldText::Trim(text))) return *value;
    throw std::runtime_error("'" + text + "' is not a member of " + std::string(Core::Utils::EnumTraits<E>::FullName()));
}

// Wraps ParseEnum in a lambda without captures, so it can be handed to Parsed by value and kept
// there with no lifetime concerns.
template <typename E>
auto EnumParser() {
    return [](const std::string& text) { return ParseEnum<E>(text); };
}

// The text is validated first, because nothing here checks the outcome of LoadFromString. Unlike
// ParseEnum, this does not trim the text itself.
State::Common::LevelId ParseLevelId(const std::string& text) {
    if (!State::Common::LevelId::ValidateString(text)) throw std::runtime_error("'" + text + "' is no level id (region-location-level, from 0)");
    State::Common::LevelId id;
    id.LoadFromString(text);
    return id;
}

// A list of executors by path, resolved once every object exists.
void ResolveList(TutorialsHolder& holder, TutorialsHolder::TutorialsList& list, const std::string& text, BlueprintResolver& resolver) {
    // The callback runs later, so it holds a shared pointer to the holder. `list` is captured by
    // reference and must therefore live inside that holder and stay in place until then; the
    // resolver must outlive its callbacks as well.
    auto self = std::static_pointer_cast<TutorialsHolder>(holder.shared_from_this());
    resolver.Later([self, &list, text, &resolver] {
        // Clearing first makes the authored text replace the list instead of adding to it. Entries
        // keep their written order, and an entry written twice is listed twice.
        list.tutorials.clear();
        for (const auto& entry : Engine::FieldText::SplitList(text))
            list.tutorials.push_back(ComponentFields<TutorialsHolder>::ResolveComponent<TutorialExecutor>(*self, entry, resolver));
    });
}

// <windowShow window="JournalWindow" tutorials="a;b"/>: one window's list.
std::function<void(TutorialsHolder&, const pugi::xml_node&, BlueprintResolver&)>
WindowLists(TutorialsHolder::TutorialsByWindowDict TutorialsHolder::*member) {
    // Capturing the member pointer lets the same code fill either the show or the hide dictionary
    // of whichever holder is being built.
    return [member](TutorialsHolder& holder, const pugi::xml_node& node, BlueprintResolver& resolver) {
        std::string window;
        std::string tutorials;
        // An unknown attribute throws, so a slip such as `tutorial` for `tutorials` stops the
        // build instead of leaving a list silently empty.
        for (const auto& attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            if (name == "window") window = attribute.value();
            else if (name == "tutorials") tutorials = attribute.value();
            else throw std::runtime_error("<" + std::string(node.name()) + "> has no attribute '" + std::string(name) + "'");
        }
        // Parsed only after the loop, so the two attributes may be written in either order.
        const auto type = ParseEnum<UI::WindowType>(window);
        auto& dict = holder.*member;
        // `dict[type]` below creates the entry right away, though its list is filled later, so a
        // second element for the same window is caught here. Show and hide use separate
        // dictionaries: one window may appear once in each.
        if (dict.count(type)) throw std::runtime_error("<" + std::string(node.name()) + "> names " + window + " twice");
        ResolveList(holder, dict[type], tutorials, resolver);
    };
}

// `booster` is declared in a base template, so `&T::booster` is a pointer to a member of that
// base; the cast makes it a member pointer of T, the type being registered. The field is optional:
// left out, it stays None and the step accepts any booster.
template <typename T>
void RegisterBoosterStep(BlueprintRegistry& registry, const char* name) {
    registry.Register<T>(name).Parsed("booster", static_cast<Core::State::BoosterName T::*>(&T::booster), EnumParser<Core::State::BoosterName>());
}

// Needs the same cast as the booster steps. Blueprints must spell the attribute exactly as the
// string here; without it the step ends on the event of any upgrade.
template <typename T>
void RegisterUpgradeStep(BlueprintRegistry& registry, const char* name) {
    registry.Register<T>(name).Field("upgrageName", static_cast<std::string T::*>(&T::upgrageName));
}

// Same cast again, since `windowType` also comes from a base template; the field is optional and
// starts as None.
template <typename T>
void RegisterWindowStep(BlueprintRegistry& registry, const char* name) {
    registry.Register<T>(name).Parsed("windowType", static_cast<UI::WindowType T::*>(&T::windowType), EnumParser<UI::WindowType>());
}

// Returns the field list so that a caller can chain the handler's own fields after the two phase
// flags.
template <typename T>
ComponentFields<T> RegisterPhaseHandler(BlueprintRegistry& registry, const char* name) {
    return registry.Register<T>(name)
        .Field("beforeStepStart", static_cast<bool T::*>(&T::beforeStepStart))
        .Field("afterStepComplete", static_cast<bool T::*>(&T::afterStepComplete));
}

void RegisterEngine(BlueprintRegistry& registry) {
    // The trailing `true` marks a field as required. A start condition is needed because
    // TryStartTutorial throws without one, while `steps` may be left out: such a tutorial
    // completes within the call that starts it.
    registry.Register<TutorialExecutor>("TutorialExecutor")
        .Parsed("tutorId", &TutorialExecutor::tutorId, EnumParser<TutorId>(), true)
        .Field("repeatable", &TutorialExecutor::repeatable)
        .Ref("startCondition", &TutorialExecutor::startCondition, true)
        .RefList("steps", &TutorialExecutor::steps);
    // The plain lists use Custom because ResolveList needs the holder and the resolver, not just
    // the text. The window lists are child elements, as each one carries a window name beside its
    // tutorials.
    registry.Register<TutorialsHolder>("TutorialsHolder")
        .Custom("levelTutorials", [](TutorialsHolder& h, const std::string& t, BlueprintResolver& r) { ResolveList(h, h.levelTutorials, t, r); })
        .Custom("afterLevelTutorials",
                [](TutorialsHolder& h, const std::string& t, BlueprintResolver& r) { ResolveList(h, h.afterLevelTutorials, t, r); })
        .Custom("lobbyTutorials", [](TutorialsHolder& h, const std::string& t, BlueprintResolver& r) { ResolveList(h, h.lobbyTutorials, t, r); })
        .Children("windowShow", WindowLists(&TutorialsHolder::windowShowTutorials))
        .Children("windowHide", WindowLists(&TutorialsHolder::windowHideTutorials));

    registry.Register<CurrentLevelIndexCondition>("CurrentLevelIndexCondition")
        .Parsed("levelId", &CurrentLevelIndexCondition::levelId, ParseLevelId, true);
    registry.Register<CurrentUpgradeTierCondition>("CurrentUpgradeTierCondition")
        .Parsed("upgradeType", &CurrentUpgradeTierCondition::upgradeType, EnumParser<Meta::UpgradeType>(), true)
        .Field("tier", &CurrentUpgradeTierCondition::tier);
}

void RegisterSteps(BlueprintRegistry& registry) {
    // Optional, with a default of 0, which lets taps count at once.
    registry.Register<TutorStepClickScreen>("TutorStepClickScreen").Field("nonClickableSec", &TutorStepClickScreen::nonClickableSec);
    // Required although the member has a default: a wait authored without a duration would
    // otherwise end after 0 seconds unnoticed.
    registry.Register<TutorStepWaitRealTime>("TutorStepWaitRealTime").Field("sec", &TutorStepWaitRealTime::sec, true);
    registry.Register<TutorStepWaitScaledTime>("TutorStepWaitScaledTime").Field("sec", &TutorStepWaitScaledTime::sec, true);
    // `foodType` is required because its default NONE has a meaning of its own, the counting of
    // empty slots, so an author has to write it on purpose. `count` falls back to 1.
    registry.Register<TutorStepWaitFoodInBag>("TutorStepWaitFoodInBag")
        .Parsed("foodType", &TutorStepWaitFoodInBag::foodType, EnumParser<Game::FoodType>(), true)
        .Field("count", &TutorStepWaitFoodInBag::count);
    registry.Register<TutorStepWaitShowGetBtnChest>("TutorStepWaitShowGetBtnChest");
    RegisterBoosterStep<TutorStepWaitBoosterActivated>(registry, "TutorStepWaitBoosterActivated");
    RegisterBoosterStep<TutorStepWaitBoosterPreSpend>(registry, "TutorStepWaitBoosterPreSpend");
    RegisterBoosterStep<TutorStepWaitBoosterSpent>(registry, "TutorStepWaitBoosterSpent");
    RegisterUpgradeStep<TutorStepWaitUpgradeDelivered>(registry, "TutorStepWaitUpgradeDelivered");
    RegisterUpgradeStep<TutorStepWaitUpgradeDeliveryLaunched>(registry, "TutorStepWaitUpgradeDeliveryLaunched");
    RegisterUpgradeStep<TutorStepWaitUpgradeTierChange>(registry, "TutorStepWaitUpgradeTierChange");
    RegisterWindowStep<TutorStepWaitWindowAppear>(registry, "TutorStepWaitWindowAppear");
    RegisterWindowStep<TutorStepWaitWindowHide>(registry, "TutorStepWaitWindowHide");
    RegisterWindowStep<TutorStepWaitWindowShown>(registry, "TutorStepWaitWindowShown");
    // From here on the steps have no fields: they use the base's empty filter, so the first event
    // of their type ends the wait.
    registry.Register<TutorStepWaitCourierTask>("TutorStepWaitCourierTask");
    registry.Register<TutorStepWaitStartCall>("TutorStepWaitStartCall");
    registry.Register<TutorStepWaitEndCall>("TutorStepWaitEndCall");
    registry.Register<TutorStepWaitLevelWillStart>("TutorStepWaitLevelWillStart");
    registry.Register<TutorStepWaitOrderClick>("TutorStepWaitOrderClick");
    registry.Register<TutorStepWaitOrderDelivered>("TutorStepWaitOrderDelivered");
    registry.Register<TutorStepWaitOrderDishes>("TutorStepWaitOrderDishes");
    registry.Register<TutorStepWaitOrderDishesCollected>("TutorStepWaitOrderDishesCollected");
    registry.Register<TutorStepWaitOrderEnded>("TutorStepWaitOrderEnded");
    registry.Register<TutorStepWaitOrderReview>("TutorStepWaitOrderReview");
}

void RegisterHandlers(BlueprintRegistry& registry) {
    RegisterPhaseHandler<TutorAddFreeBooster>(registry, "TutorAddFreeBooster")
        .Parsed("booster", &TutorAddFreeBooster::booster, EnumParser<Core::State::BoosterName>(), true);
    RegisterPhaseHandler<TutorAddTaskGoToFoodStation>(registry, "TutorAddTaskGoToFoodStation")
        .Parsed("foodType", &TutorAddTaskGoToFoodStation::foodType, EnumParser<Game::FoodType>(), true);
    RegisterPhaseHandler<TutorForceSetTimerType>(registry, "TutorForceSetTimerType")
        .Parsed("timerType", &TutorForceSetTimerType::timerType, EnumParser<Game::TimerType>())
        .Field("offsetSec", &TutorForceSetTimerType::offsetSec);
    RegisterPhaseHandler<TutorMoveMotoToInitialPos>(registry, "TutorMoveMotoToInitialPos");
    RegisterPhaseHandler<TutorShowFoodStationHintOnce>(registry, "TutorShowFoodStationHintOnce")
        .Parsed("foodType", &TutorShowFoodStationHintOnce::foodType, EnumParser<Game::FoodType>(), true);
    // Registered directly, without the two phase flags, so `beforeStepStart` and
    // `afterStepComplete` are not declared for this handler or for the ones below.
    registry.Register<TutorShowFoodStationHintLoop>("TutorShowFoodStationHintLoop")
        .Parsed("foodType", &TutorShowFoodStationHintLoop::foodType, EnumParser<Game::FoodType>(), true);
    registry.Register<TutorPauseWhileStep>("TutorPauseWhileStep");
    registry.Register<TutorStepAnalytics>("TutorStepAnalytics")
        .Field("startId", &TutorStepAnalytics::startId)
        .Field("completeId", &TutorStepAnalytics::completeId);
    registry.Register<TutorEnsureBalanceToBuyUpgrade>("TutorEnsureBalanceToBuyUpgrade")
        .Parsed("upgradeType", &TutorEnsureBalanceToBuyUpgrade::upgradeType, EnumParser<Meta::UpgradeType>(), true);
    registry.Register<TutorEnsureHasInBag>("TutorEnsureHasInBag")
        .Parsed("foodType", &TutorEnsureHasInBag::foodType, EnumParser<Game::FoodType>(), true);
    registry.Register<TutorForceMarkCompleted>("TutorForceMarkCompleted")
        .Parsed("tutorId", &TutorForceMarkCompleted::tutorId, EnumParser<TutorId>(), true);
    registry.Register<TutorForceOpenJournal>("TutorForceOpenJournal")
        .Parsed("journalTab", &TutorForceOpenJournal::journalTab, EnumParser<Meta::UpgradeType>(), true);
    registry.Register<TutorSetFreePayoff>("TutorSetFreePayoff");
}

// --- the overlay's and the talker's handlers, as stand-ins -----------------------------------

template <std::size_t N>
struct FixedName {
    // Must stay public: a class type can be a template parameter only if its members are public. N
    // counts the terminating zero, so "TutorShowTalker", 15 letters, gives N = 16 and `text` can
    // be used as a C string.
    char text[N];
    // Implicit on purpose, since a string literal has to convert by itself in
    // `RegisterStandIn<"TutorShowScreen">`.
    constexpr FixedName(const char (&name)[N]) { std::copy_n(name, N, text); } // NOLINT(google-explicit-constructor)
};

// One class per authored name, so a reference ":TutorShowTalker" finds only that handler.
template <FixedName Label>
class OverlayStandIn final : public OverlayStepHandler {
public:
    // Records the authored name in the call, as the class itself has no behaviour of its own. The
    // text belongs to a template parameter object with static storage, so it outlives the handler.
    OverlayStandIn() { call.Handler = Label.text; }
};

// A kind selects only how the text is checked; whatever the kind, the value is stored as a string.
enum class FieldKind { Reference, Text, Term, Float, Int, Bool, Vector2, Vector3, Color, Window, Objective, Portrait, Anchor, Direction, SpaceMode };

struct FieldDecl {
    const char* Name;
    FieldKind Kind;
    bool Required = false;
};

// Returns quietly or throws; parsed values are dropped. Reference and Text accept anything, so a
// wrong path is not noticed here, while a Term must hold more than blanks. The enum and name-list
// cases throw their own message, and the others clear `ok` and share the one at the end.
void CheckValue(FieldKind kind, const std::string& text) {
    namespace FieldText = Engine::FieldText;
    const auto oneOf = [&](std::initializer_list<std::string_view> names, const char* what) {
        const auto trimmed = FieldText::Trim(text);
        if (std::find(names.begin(), names.end(), trimmed) == names.end()) throw std::runtime_error("'" + text + "' is not a " + what);
    };
    // Starts as true, so a new kind without a case of its own would pass unchecked.
    bool ok = true;
    switch (kind) {
    case FieldKind::Reference:
    case FieldKind::Text:
        break;
    case FieldKind::Term:
        ok = !FieldText::Trim(text).empty();
        break;
    case FieldKind::Float:
        ok = FieldText::ParseFloat(text).has_value();
        break;
    case FieldKind::Int:
        ok = FieldText::ParseInt(text).has_value();
        break;
    case FieldKind::Bool:
        ok = FieldText::ParseBool(text).has_value();
        break;
    case FieldKind::Vector2:
        ok = FieldText::ParseVector2(text).has_value();
        break;
    case FieldKind::Vector3:
        ok = FieldText::ParseVector3(text).has_value();
        break;
    case FieldKind::Color:
        ok = FieldText::ParseColor(text).has_value();
        break;
    case FieldKind::Window:
        ParseEnum<UI::WindowType>(text);
        break;
    case FieldKind::Objective:
        ParseEnum<Core::Defs::ObjectiveType>(text);
        break;
    case FieldKind::Portrait:
        oneOf({"None", "Vuzi", "Dezor"}, "talker portrait");
        break;
    case FieldKind::Anchor:
        oneOf({"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"}, "talker anchor");
        break;
    case FieldKind::Direction:
        oneOf({"Right", "Left"}, "talker direction");
        break;
    case FieldKind::SpaceMode:
        oneOf({"WorldUnits", "LocalPixels"}, "space mode");
        break;
    }
    if (!ok) throw std::runtime_error("cannot read '" + text + "'");
}

// The registry outlives the application: what the overlay declared counts only until shutdown.
bool& OverlayHandlersDeclared() {
    // Returned by reference, so the same function serves to read the flag and to set it.
    static bool declared = false;
    // A static initializer runs once, on the first call, so later calls do not pile up more reset
    // hooks.
    static const bool hooked = [] {
        Engine::Application::AddResetHook([] { declared = false; });
        return true;
    }();
    (void)hooked;
    return declared;
}

template <FixedName Name>
void RegisterStandIn(BlueprintRegistry& registry, std::initializer_list<std::vector<FieldDecl>> groups) {
    if (OverlayHandlersDeclared() && registry.Contains(Name.text)) return; // the overlay's own component
    using T = OverlayStandIn<Name>;
    auto fields = registry.Register<T>(Name.text);
    // Groups let handlers share fields: TutorAddHoleOnTransform gets the 9 of `hole` plus its own
    // `target`, 10 in all.
    for (const auto& group : groups) {
        for (const auto& field : group) {
            // The lambda copies the name and the kind because it runs when a blueprint is read,
            // long after the declaration lists of this call are gone.
            fields.Custom(
                field.Name,
                [name = std::string(field.Name), kind = field.Kind](T& handler, const std::string& text, BlueprintResolver&) {
                    // Checked before storing, so a bad value throws without leaving an entry in
                    // the call.
                    CheckValue(kind, text);
                    // Kept exactly as written, untrimmed. A field that was not authored has no
                    // entry, so whoever reads the call must allow for a missing key.
                    handler.call.Fields[name] = text;
                },
                field.Required);
        }
    }
}

void RegisterOverlayStandIns(BlueprintRegistry& registry) {
    using K = FieldKind;
    const std::vector<FieldDecl> hole{{"tutorialScreen", K::Reference},     {"interactable", K::Bool},   {"interactableHoleScale", K::Vector2},
                                      {"interactableHoleOffs", K::Vector2}, {"spaceMode", K::SpaceMode}, {"holeSize", K::Vector2},
                                      {"holeOffset", K::Vector3},           {"fingerOffs", K::Vector3},  {"finger", K::Reference}};
    // Braces from the outside in: the list of groups, one group, one field. The names serve both
    // as the attributes to author and as the keys in `call.Fields`, so renaming one affects both
    // sides.
    RegisterStandIn<"TutorShowScreen">(
        registry, {{{"tutorialScreen", K::Reference}, {"blackout", K::Color}, {"appearDuration", K::Float}, {"dissapearDuration", K::Float}}});
    RegisterStandIn<"TutorBlockRaycasts">(registry, {{{"tutorialScreen", K::Reference}}});
    RegisterStandIn<"TutorHideCanvasGroup">(
        registry, {{{"canvasGroup", K::Reference, true}, {"targetAlpha", K::Float}, {"dissapearDuration", K::Float}, {"appearDuration", K::Float}}});
    RegisterStandIn<"TutorAddHoleOnTransform">(registry, {hole, {{"target", K::Reference, true}}});
    RegisterStandIn<"TutorAddHoleOnIsoObject">(registry, {hole, {{"isoObject", K::Reference, true}}});
    RegisterStandIn<"TutorAddHoleOnOrderPlace">(registry, {hole, {{"placeId", K::Text, true}}});
    RegisterStandIn<"TutorAddHoleOnStartLevelGoal">(registry, {hole, {{"objectiveType", K::Objective, true}}});
    RegisterStandIn<"TutorAddHoleOnWindow">(registry, {hole, {{"windowType", K::Window, true}, {"hierarchyPath", K::Text, true}}});
    RegisterStandIn<"TutorAddHoleOnChestReward">(registry, {hole, {{"index", K::Int, true}}});
    // No group of its own: the shared hole fields are all it takes, and none of them is required.
    RegisterStandIn<"TutorAddHoleOnJournalUpgrade">(registry, {hole});
    RegisterStandIn<"TutorAddHoleOnWindowHide">(registry, {hole});
    // Only `term` is required, and its kind also rejects blank text, so a talker cannot be
    // authored without a term.
    RegisterStandIn<"TutorShowTalker">(registry, {{{"talker", K::Reference},
                                                   {"portrait", K::Portrait},
                                                   {"anchor", K::Anchor},
                                                   {"dir", K::Direction},
                                                   {"anchoredPosition", K::Vector2},
                                                   {"showTapToContinue", K::Bool},
                                                   {"hideTalkerOnComplete", K::Bool},
                                                   {"term", K::Term, true},
                                                   {"appearDelay", K::Float},
                                                   {"appearDuration", K::Float},
                                                   {"dissapearDuration", K::Float}}});
    RegisterStandIn<"TutorHideTalker">(registry, {{{"talker", K::Reference}, {"dissapearDuration", K::Float}}});
    RegisterStandIn<"TutorSetTalkerParamObjective">(registry,
                                                    {{{"talker", K::Reference}, {"paramName", K::Text}, {"objective", K::Objective, true}}});
}

} // namespace

void MarkOverlayHandlersDeclared() { OverlayHandlersDeclared() = true; }

void RegisterTutorialBlueprintComponents() {
    auto& registry = BlueprintRegistry::Instance();
    RegisterEngine(registry);
    RegisterSteps(registry);
    RegisterHandlers(registry);
    RegisterOverlayStandIns(registry);
}

// Both calls sit inside the try, so an error while loading and one while building end the same
// way. A missing blueprint is not an exception and gets its own message with the path.
std::shared_ptr<Engine::GameObject> CreateCityTutorials() {
    try {
        auto blueprint = Engine::Blueprint::Load(CityTutorialsBlueprint);
        if (!blueprint) {
            Engine::Log::Error("CreateCityTutorials: no blueprint at '{0}'", CityTutorialsBlueprint);
            return nullptr;
        }
        return blueprint->Instantiate(nullptr);
    } catch (const std::exception& e) {
        // Handles only exceptions derived from std::exception, which covers the runtime_error the
        // parsers above throw; anything else reaches the caller.
        Engine::Log::Error("CreateCityTutorials: {0}", e.what());
        return nullptr;
    }
}

} // namespace Quarvel::Tutorials
