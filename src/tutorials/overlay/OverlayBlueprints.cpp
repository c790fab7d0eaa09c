/*
 * Fills the blueprint registry with the overlay's components, tying each field name to a member
 * and to the way its text is read. A scene reference is handled in two phases: applying the field
 * only stores the text and queues work on the resolver, and the lookup happens when that queue is
 * run. The resolver therefore has to outlive the queued work. The same table serves
 * OverlayHandlerHost, which finds a handler's type by name and applies its bindings to texts.
 */
#include "tutorials/overlay/OverlayBlueprints.h"

#include "core/utils/EnumTraits.h"
#include "engine/Application.h"
#include "engine/blueprints/BlueprintFields.h"
#include "engine/blueprints/BlueprintRegistry.h"
#include "engine/iso/IsoObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tutorials/TutorialBlueprints.h"
#include "tutorials/overlay/ATutorAddEllipseHole.h"
#include "tutorials/overlay/GraphicRaycastsBlocker.h"
#include "tutorials/overlay/Talker.h"
#include "tutorials/overlay/TalkerHandlers.h"
#include "tutorials/overlay/TutorAddHoleHandlers.h"
#include "tutorials/overlay/TutorFingerView.h"
#include "tutorials/overlay/TutorHoleView.h"
#include "tutorials/overlay/TutorScreenHandlers.h"
#include "tutorials/overlay/TutorialScreen.h"

#include <stdexcept>
#include <string>

namespace Quarvel::Tutorials {

namespace {

using Engine::BlueprintResolver;
using Engine::ComponentFields;

// Builds the parser that a Parsed binding keeps. The lambda captures nothing, so it can be stored
// and called long after registration, and the enum is fixed by E alone.
template <typename E>
auto EnumParser() {
    return [](const std::string& text) { return Core::Utils::EnumTraits<E>::Parse(Engine::FieldText::Trim(text), false); };
}

// "Vuzi=UI/TalkerVuzi;Dezor=UI/TalkerDezor": the sprite of each character.
void ParsePortraits(Talker& talker, const std::string& text) {
    // Clearing first makes a second application of the field replace the earlier portraits instead
    // of adding to them.
    talker.portraits.clear();
    for (const auto& entry : Engine::FieldText::SplitList(text)) {
        // Splits at the first '='. In "Vuzi=UI/TalkerVuzi" that is position 4, so the key is the
        // four characters before it and the sprite starts at position 5.
        const auto at = entry.find('=');
        // Refuses both "Vuzi", which has no '=', and "Vuzi=", where position 4 + 1 equals the
        // length 5.
        if (at == std::string::npos || at + 1 == entry.size()) throw std::runtime_error("portrait '" + entry + "' names no sprite");
        // Both halves are trimmed, so blanks around '=' do no harm. A character listed twice keeps
        // the sprite of its last entry.
        talker.portraits[Core::Utils::EnumTraits<Talker::Portrait>::Parse(Engine::FieldText::Trim(entry.substr(0, at)), false)] =
            std::string(Engine::FieldText::Trim(entry.substr(at + 1)));
    }
}

// A referenced object: by the loader's rule (inside the blueprint or tutorial file), else by
// its path from a root of the loaded scenes, since step handlers point at the scene's objects.
std::shared_ptr<Engine::GameObject> FindReferenced(BlueprintResolver& resolver, Engine::GameObject& from, const std::string& path) {
    if (auto found = resolver.FindObject(from, path)) return found;
    auto found = Engine::Application::Instance().Scenes().FindGameObject(path);
    // An object that is already destroyed counts as not found, so callers have one null case to
    // deal with.
    return found && !found->IsDestroyed() ? found : nullptr;
}

// Turns a path into the C found there. It throws rather than returning null, so a bad path reports
// itself with its text instead of leaving an empty member behind.
template <typename C>
std::shared_ptr<C> ComponentAt(BlueprintResolver& resolver, Engine::GameObject& from, const std::string& path) {
    auto object = FindReferenced(resolver, from, path);
    if (!object) throw std::runtime_error("no object at '" + path + "'");
    // When the member holds a GameObject, the object found is already the answer and there is no
    // component to ask for. The choice is made at compile time, so GetComponent is not
    // instantiated for GameObject.
    if constexpr (std::is_same_v<C, Engine::GameObject>) {
        return object;
    } else {
        auto component = object->template GetComponent<C>();
        if (!component) throw std::runtime_error("no matching component on '" + path + "'");
        return component;
    }
}

// A scene reference, held strongly or weakly; resolved once every object exists.
template <typename T, typename Holder>
ComponentFields<T>& SceneRef(ComponentFields<T>& fields, std::string name, Holder T::*member) {
    using C = typename Holder::element_type;
    // C comes from the holder's element_type, which shared_ptr and weak_ptr both have, so one
    // binding covers strong and weak members.
    return fields.Custom(std::move(name), [member](T& handler, const std::string& text, BlueprintResolver& resolver) {
        // The strong pointer keeps the handler alive until the queued lookup has run. The cast
        // down is valid because the handler was passed in as a T.
        auto self = std::static_pointer_cast<T>(handler.shared_from_this());
        // The text is copied into the queued work, but the resolver is held by reference, so the
        // queue must be run while the resolver still exists. A lookup that fails throws from that
        // later run, not from applying the field.
        resolver.Later([self, member, text, &resolver] { (*self).*member = ComponentAt<C>(resolver, *self->GetGameObject(), text); });
    });
}

// A field of the shared base, seen as one of the handler's own.
template <typename T, typename V, typename B>
V T::*Own(V B::*member) {
    // A pointer to a base member converts implicitly to one of the derived class, but template
    // deduction does not do that conversion. Passed directly, &B::tutorialScreen would make
    // SceneRef deduce T once as the handler and once as the base, and the call would not compile.
    return member;
}

// Binds the fields that all hole handlers inherit from ATutorAddEllipseHole, then hands the field
// list back so that the caller can go on with the handler's own fields.
template <typename T>
ComponentFields<T> HoleFields(ComponentFields<T> fields) {
    using B = ATutorAddEllipseHole;
    SceneRef(fields, "tutorialScreen", Own<T>(&B::tutorialScreen))
        .Field("interactable", Own<T>(&B::interactable))
        .Field("interactableHoleScale", Own<T>(&B::interactableHoleScale))
        .Field("interactableHoleOffs", Own<T>(&B::interactableHoleOffs))
        .Parsed("spaceMode", Own<T>(&B::spaceMode), EnumParser<B::SpaceMode>())
        .Field("holeSize", Own<T>(&B::holeSize))
        .Field("holeOffset", Own<T>(&B::holeOffset))
        .Field("fingerOffs", Own<T>(&B::fingerOffs));
    // The hand may not exist yet where the tutorial file is built before the overlay.
    fields.Custom("finger", [](T& handler, const std::string& text, BlueprintResolver& resolver) {
        // As in SceneRef, the handler is held strongly so that it is still there when the queued
        // lookup runs.
        auto self = std::static_pointer_cast<T>(handler.shared_from_this());
        resolver.Later([self, text, &resolver] {
            // The object is looked for first because ComponentAt throws when there is none. An
            // object that exists but has no TutorFingerView still throws, so only an absent object
            // leads to the stored path.
            if (FindReferenced(resolver, *self->GetGameObject(), text)) {
                self->finger = ComponentAt<TutorFingerView>(resolver, *self->GetGameObject(), text);
            } else {
                // Only the path is kept here; the finger member stays as it was.
                self->fingerPath = text;
            }
        });
    });
    return fields;
}

} // namespace

// HandlerType in OverlayHandlerHost.cpp calls this before each lookup, so the whole table is gone
// through again for each handler that is checked or made. Anything added here must bear being
// repeated.
void RegisterOverlayBlueprintComponents() {
    auto& registry = Engine::BlueprintRegistry::Instance();
    using Engine::UI::Image;
    using Engine::UI::RectTransform;
    using Engine::UI::Text;

    auto blocker = registry.Register<GraphicRaycastsBlocker>("GraphicRaycastsBlocker");
    // Bound through a custom function because the value has to go through SetRaycastTarget rather
    // than straight into a member.
    blocker.Custom("raycastTarget", [](GraphicRaycastsBlocker& b, const std::string& text, BlueprintResolver&) {
        b.SetRaycastTarget(Engine::BlueprintFields::Parse<bool>(text));
    });
    registry.Register<TutorHoleView>("TutorHoleView").Ref("mask", &TutorHoleView::mask).Ref("scaler", &TutorHoleView::scaler);
    registry.Register<TutorFingerView>("TutorFingerView");
    // One text fills the whole portrait map, so it goes through ParsePortraits. The other parts
    // are references, each bound to its own member.
    registry.Register<Talker>("Talker")
        .Custom("portraits", [](Talker& t, const std::string& text, BlueprintResolver&) { ParsePortraits(t, text); })
        .Ref<Image>("portrait", &Talker::portrait)
        .Ref<Text>("speech", &Talker::speech)
        .Ref("barkBubble", &Talker::barkBubble)
        .Ref("tapToContinue", &Talker::tapToContinue);
    registry.Register<TutorialScreen>("TutorialScreen")
        .RefList<TutorHoleView>("holes", &TutorialScreen::holes, true)
        .Ref("finger", &TutorialScreen::finger)
        .Ref("talker", &TutorialScreen::talker)
        .Ref<Image>("blackoutImage", &TutorialScreen::blackoutImage);

    // The step handlers, for tutorials that author them as texts.
    auto onTransform = HoleFields(registry.Register<TutorAddHoleOnTransform>("TutorAddHoleOnTransform"));
    // SceneRef takes the field list by non-const reference, so the list HoleFields returns by
    // value needs a named variable first; a temporary would not bind.
    SceneRef(onTransform, "target", &TutorAddHoleOnTransform::target);
    auto onIso = HoleFields(registry.Register<TutorAddHoleOnIsoObject>("TutorAddHoleOnIsoObject"));
    SceneRef(onIso, "isoObject", &TutorAddHoleOnIsoObject::isoObject);
    // Field is a member function and can be called on the returned temporary, so no variable is
    // needed where the handler adds no scene reference.
    HoleFields(registry.Register<TutorAddHoleOnOrderPlace>("TutorAddHoleOnOrderPlace")).Field("placeId", &TutorAddHoleOnOrderPlace::placeId, true);
    HoleFields(registry.Register<TutorAddHoleOnStartLevelGoal>("TutorAddHoleOnStartLevelGoal"))
        .Parsed("objectiveType", &TutorAddHoleOnStartLevelGoal::objectiveType, EnumParser<Core::Defs::ObjectiveType>(), true);
    // Needs two values of its own on top of the hole fields: the window's type, read as an enum
    // name, and a path in its hierarchy.
    HoleFields(registry.Register<TutorAddHoleOnWindow>("TutorAddHoleOnWindow"))
        .Parsed("windowType", &TutorAddHoleOnWindow::windowType, EnumParser<UI::WindowType>(), true)
        .Field("hierarchyPath", &TutorAddHoleOnWindow::hierarchyPath, true);
    HoleFields(registry.Register<TutorAddHoleOnChestReward>("TutorAddHoleOnChestReward")).Field("index", &TutorAddHoleOnChestReward::index);
    // This handler and the next bind nothing beyond the shared hole fields.
    HoleFields(registry.Register<TutorAddHoleOnJournalUpgrade>("TutorAddHoleOnJournalUpgrade"));
    HoleFields(registry.Register<TutorAddHoleOnWindowHide>("TutorAddHoleOnWindowHide"));

    auto showScreen = registry.Register<TutorShowScreen>("TutorShowScreen");
    // Field names must match exactly, and "dissapearDuration" is the spelling to use in texts.
    // ApplyFields in OverlayHandlerHost.cpp throws on a name it does not find, so changing a name
    // here breaks the tutorials that use it.
    SceneRef(showScreen, "tutorialScreen", &TutorShowScreen::tutorialScreen)
        .Field("blackout", &TutorShowScreen::blackout)
        .Field("appearDuration", &TutorShowScreen::appearDuration)
        .Field("dissapearDuration", &TutorShowScreen::dissapearDuration);
    auto blockRaycasts = registry.Register<TutorBlockRaycasts>("TutorBlockRaycasts");
    SceneRef(blockRaycasts, "tutorialScreen", &TutorBlockRaycasts::tutorialScreen);
    auto hideGroup = registry.Register<TutorHideCanvasGroup>("TutorHideCanvasGroup");
    // The group is a scene reference resolved later, while the alpha and the two durations are
    // plain values set at once.
    SceneRef(hideGroup, "canvasGroup", &TutorHideCanvasGroup::canvasGroup)
        .Field("targetAlpha", &TutorHideCanvasGroup::targetAlpha)
        .Field("dissapearDuration", &TutorHideCanvasGroup::dissapearDuration)
        .Field("appearDuration", &TutorHideCanvasGroup::appearDuration);

    auto showTalker = registry.Register<TutorShowTalker>("TutorShowTalker");
    // The portrait, anchor and direction are given by name, each read against its own enum. "Left"
    // is valid both as an anchor and as a direction, and means a different value in each: 3 for
    // the anchor and 1 for the direction.
    SceneRef(showTalker, "talker", &TutorShowTalker::talker)
        .Parsed("portrait", &TutorShowTalker::portrait, EnumParser<Talker::Portrait>())
        .Parsed("anchor", &TutorShowTalker::anchor, EnumParser<Talker::Anchor>())
        .Parsed("dir", &TutorShowTalker::dir, EnumParser<Talker::Direction>())
        .Field("anchoredPosition", &TutorShowTalker::anchoredPosition)
        .Field("showTapToContinue", &TutorShowTalker::showTapToContinue)
        .Field("hideTalkerOnComplete", &TutorShowTalker::hideTalkerOnComplete)
        .Field("term", &TutorShowTalker::term, true)
        .Field("appearDelay", &TutorShowTalker::appearDelay)
        .Field("appearDuration", &TutorShowTalker::appearDuration)
        .Field("dissapearDuration", &TutorShowTalker::dissapearDuration);
    auto hideTalker = registry.Register<TutorHideTalker>("TutorHideTalker");
    SceneRef(hideTalker, "talker", &TutorHideTalker::talker).Field("dissapearDuration", &TutorHideTalker::dissapearDuration);
    auto setParam = registry.Register<TutorSetTalkerParamObjective>("TutorSetTalkerParamObjective");
    // The objective is read with the same enum parser as the one of TutorAddHoleOnStartLevelGoal,
    // so both handlers accept the same names.
    SceneRef(setParam, "talker", &TutorSetTalkerParamObjective::talker)
        .Field("paramName", &TutorSetTalkerParamObjective::paramName)
        .Parsed("objective", &TutorSetTalkerParamObjective::objective, EnumParser<Core::Defs::ObjectiveType>(), true);
    // Comes last, so the mark is not set if one of the registrations above throws.
    MarkOverlayHandlersDeclared();
}

} // namespace Quarvel::Tutorials
