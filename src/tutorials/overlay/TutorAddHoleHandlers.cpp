/*
 * Works out where a tutorial hole goes for each kind of target. Handlers that override
 * GetWorldCenterPos turn a rectangle, a map object or a window element into one centre point,
 * while those that override FindTargetButton only name the button. Targets are looked up at the
 * moment of the call, so the window, level or map object must already be there. Nearly every
 * failed lookup throws with the handler's name or the thing it searched for, so a misconfigured
 * step can be traced from the message.
 */
#include "tutorials/overlay/TutorAddHoleHandlers.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/iso/IsoObject.h"
#include "engine/iso/IsoWorld.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/clients/ClientOrderPlace.h"
#include "game/clients/ClientsController.h"
#include "tutorials/overlay/OverlaySeams.h"
#include "ui/AWindow.h"
#include "ui/WindowController.h"
#include "ui/WindowManager.h"
#include "ui/journal/JournalCard.h"
#include "ui/windows/JournalWindow.h"
#include "ui/windows/rewards/ChestRewardPlaceHolder.h"
#include "ui/windows/rewards/ChestWindow.h"

#include <stdexcept>

namespace Quarvel::Tutorials {

using Engine::Vector3;

namespace {

// Averaging the corners gives the visual middle wherever the pivot lies. Corners (0,0), (0,2),
// (4,2) and (4,0) sum to (8,4), and a quarter of that is (2,1).
Vector3 CornersMean(const Engine::UI::RectTransform& rect) {
    Vector3 sum{};
    for (const auto& corner : rect.GetWorldCorners()) sum = sum + corner;
    return sum * 0.25f;
}

// A live object: held, not destroyed.
template <typename T>
std::shared_ptr<T> Live(const std::weak_ptr<T>& handle) {
    // Both tests are needed: a destroyed object can still be held by some other shared pointer, so
    // lock() alone may succeed on it. The returned pointer keeps the object in memory while the
    // caller measures it.
    auto held = handle.lock();
    return held && !held->IsDestroyed() ? held : nullptr;
}

// Null when no world is loaded. The result is a borrowed pointer, meant for immediate use and not
// for storing.
Engine::Iso::IsoWorld* FirstIsoWorld() {
    const auto worlds = Engine::Application::Instance().Scenes().FindObjectsOfType<Engine::Iso::IsoWorld>();
    return worlds.empty() ? nullptr : worlds.front().get();
}

// A missing manager and a manager without a window both come out as null, so callers have one test
// to make.
std::shared_ptr<UI::WindowController> CurrentWindow() {
    auto* manager = UI::WindowManager::Existing();
    return manager ? manager->CurrentWindow() : nullptr;
}

// Null both for no window and for content of another type. Callers wanting separate messages for
// the two must test the window first.
template <typename T>
T* ContentOf(const std::shared_ptr<UI::WindowController>& window) {
    return window ? dynamic_cast<T*>(window->LinkedComponent.get()) : nullptr;
}

} // namespace

Vector3 TutorAddHoleOnTransform::GetWorldCenterPos() {
    auto object = Live(target);
    if (!object) throw std::runtime_error("TutorAddHoleOnTransform - target is null");
    // The rectangle has priority: an object that has one is never treated as a map object.
    if (auto rect = object->GetComponent<Engine::UI::RectTransform>()) return CornersMean(*rect);
    if (const auto* iso = Engine::Iso::IsoObject::Of(object.get()); iso && iso->World()) {
        // This projects the object's position itself, not the middle of its box as
        // TutorAddHoleOnIsoObject does, so the two handlers can give different centres for the
        // same object.
        const auto screen = iso->World()->Projection.ToScreen(iso->Position());
        return {screen.x, screen.y, 0.0f};
    }
    throw std::runtime_error("TutorAddHoleOnTransform - target '" + object->Name() + "' has neither a rectangle nor a place on the map");
}

Vector3 TutorAddHoleOnIsoObject::GetWorldCenterPos() {
    auto object = Live(isoObject);
    if (!object) throw std::runtime_error("TutorAddHoleOnIsoObject - isoObject is null");
    auto* world = FirstIsoWorld();
    // Unlike a dead target, a missing world does not throw here: it is logged and a default vector
    // is returned as the centre.
    if (!world) {
        Engine::Log::Error("TutorAddHoleOnIsoObject - isometric world not found");
        return {};
    }
    // Half the size moves the point from the object's position to the middle of its box: position
    // 4 with size 2 gives 5 on that axis, before projection.
    const auto screen = world->Projection.ToScreen(object->Position() + object->Size() * 0.5f);
    return {screen.x, screen.y, 0.0f};
}

Vector3 TutorAddHoleOnOrderPlace::GetWorldCenterPos() {
    auto* clients = Game::ClientsController::Instance();
    std::shared_ptr<Game::ClientOrderPlace> place;
    // The lookup's exception is swallowed so that no controller, an unknown id and a destroyed
    // place all end in the same error, which names placeId.
    try {
        if (clients) place = clients->GetClientOrderPlaceById(placeId);
    } catch (const std::exception&) {
        // An unknown id: the handler's own error below.
    }
    if (!place || place->IsDestroyed()) throw std::runtime_error("TutorAddHoleOnOrderPlace - order place " + placeId + " not found");
    // The icon's place on the map, as the map's world draws it.
    auto* world = Engine::Iso::IsoWorld::Of(place->GetGameObject());
    // The world that holds the place is preferred; the first one in the scene is only a fallback,
    // as another world's projection could put the icon elsewhere.
    if (!world) world = FirstIsoWorld();
    if (!world) throw std::runtime_error("TutorAddHoleOnOrderPlace - order place " + placeId + " is on no map");
    const auto screen = world->Projection.ToScreen(place->IconPosition());
    return {screen.x, screen.y, 0.0f};
}

Vector3 TutorAddHoleOnStartLevelGoal::GetWorldCenterPos() {
    auto window = CurrentWindow();
    if (!window || !window->LinkedComponent) throw std::runtime_error("TutorAddHoleOnStartLevelGoal - CurrentWindow is null");
    // The seam answers two questions apart, whether this is the right window and where the goal
    // is, which is why two different errors follow.
    const auto lookup = OverlaySeams::StartLevelGoal()(*window->LinkedComponent, objectiveType);
    if (!lookup.IsStartLevelWindow) throw std::runtime_error("TutorAddHoleOnStartLevelGoal - CurrentWindow is not startLevelWindow");
    if (!lookup.Position) {
        throw std::runtime_error("cant find objective " + std::string(Core::Utils::EnumTraits<Core::Defs::ObjectiveType>::ToString(objectiveType)) +
                                 " on startLevelWindow dict");
    }
    return *lookup.Position;
}

Vector3 TutorAddHoleOnWindow::GetWorldCenterPos() {
    auto window = CurrentWindow();
    const std::string typeName(Core::Utils::EnumTraits<UI::WindowType>::ToString(windowType));
    // The type is checked before the path is searched, because the same path could also exist
    // under the root of a different window.
    if (!window || !window->LinkedComponent || window->LinkedComponent->WindowType() != windowType) {
        throw std::runtime_error("TutorAddHoleOnWindow - CurrentWindow is not " + typeName);
    }
    auto* root = window->GetGameObject();
    auto found = root->Find(hierarchyPath);
    // A wrong path, a destroyed object and an object without a rectangle all become null here and
    // share the error below.
    auto rect = found && !found->IsDestroyed() ? found->GetComponent<Engine::UI::RectTransform>() : nullptr;
    if (!rect) throw std::runtime_error("TutorAddHoleOnWindow - no rectangle at '" + hierarchyPath + "' under " + root->Name());
    return CornersMean(*rect);
}

Vector3 TutorAddHoleOnChestReward::GetWorldCenterPos() {
    auto window = CurrentWindow();
    if (!window || !window->LinkedComponent) throw std::runtime_error("TutorAddHoleOnChestReward - there is no current window");
    auto* chest = ContentOf<UI::ChestWindow>(window);
    if (!chest) throw std::runtime_error("TutorAddHoleOnChestReward - CurrentWindow is not ChestWindow");
    const auto& placeholders = chest->Placeholders();
    // The bounds come first, so short-circuiting keeps a bad index from reaching the array, and
    // the negative test precedes the cast to an unsigned type. With three placeholders, 0 to 2
    // pass while -1 and 3 throw.
    if (index < 0 || index >= static_cast<int>(placeholders.size()) || !placeholders[static_cast<std::size_t>(index)] ||
        placeholders[static_cast<std::size_t>(index)]->IsDestroyed()) {
        throw std::runtime_error("TutorAddHoleOnChestReward - reward #" + std::to_string(index) + " is null");
    }
    auto rect = placeholders[static_cast<std::size_t>(index)]->GetComponent<Engine::UI::RectTransform>();
    if (!rect) throw std::runtime_error("TutorAddHoleOnChestReward - reward #" + std::to_string(index) + " has no rectangle transform");
    return CornersMean(*rect);
}

std::shared_ptr<Engine::UI::Button> TutorAddHoleOnJournalUpgrade::FindTargetButton() {
    auto window = CurrentWindow();
    if (!window || !window->LinkedComponent) throw std::runtime_error("TutorAddHoleOnJournalUpgrade - CurrentWindow is null");
    auto* journal = ContentOf<UI::JournalWindow>(window);
    if (!journal) throw std::runtime_error("TutorAddHoleOnJournalUpgrade - CurrentWindow is not JournalWindow");
    if (!journal->cardItem) throw std::runtime_error("TutorAddHoleOnJournalUpgrade - cardItem is null");
    // The button is passed on unchecked, so a card without one yields null.
    return journal->cardItem->upgradeButton;
}

std::shared_ptr<Engine::UI::Button> TutorAddHoleOnWindowHide::FindTargetButton() {
    auto window = CurrentWindow();
    // Only the controller is required, since the button belongs to it and not to the linked
    // content.
    if (!window) throw std::runtime_error("TutorAddHoleOnWindowHide - CurrentWindow is null");
    return window->HideButton;
}

} // namespace Quarvel::Tutorials
