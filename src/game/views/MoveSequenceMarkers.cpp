/*
 * Keeps numbered markers over the places that queued food moves lead to, and redoes the numbering
 * whenever the courier's tasks change. The event handler collects target positions in queue order,
 * Number groups the numbers by position, and Refresh then creates, updates or hides markers to
 * match. A marker told to hide leaves activeMarkers at once but joins the pool only when its
 * HideComplete signal arrives, so in between it is in neither.
 */
#include "game/views/MoveSequenceMarkers.h"

#include "engine/GameObject.h"
#include "engine/iso/IsoWorld.h"
#include "engine/ui/Cloning.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/LevelEvents.h"
#include "game/couriers/CourierController.h"
#include "game/couriers/MoveToTask.h"
#include "game/views/TaskMarkerView.h"

namespace Quarvel::Game {

void MoveSequenceMarkers::Awake() { subscriptions.Add(this, &MoveSequenceMarkers::OnCourierTasksChange); }

// Markers in the middle of hiding are in neither activeMarkers nor pool, so the handler is removed
// through made, which lists the markers created here; expired entries are skipped.
void MoveSequenceMarkers::OnDestroy() {
    subscriptions.Clear();
    // A marker still hiding must not call back into a destroyed owner.
    for (const auto& weak : made)
        if (auto marker = weak.lock()) marker->HideComplete.Remove({this, &MoveSequenceMarkers::OnMarkerHidden});
}

void MoveSequenceMarkers::OnCourierTasksChange(const Events::CourierTasksChange& /*event*/) {
    targets.clear();
    if (auto* couriers = CourierController::Instance()) {
        for (const auto& task : couriers->FoodTasks()) {
            if (const auto* move = dynamic_cast<const MoveToTask*>(task.get())) targets.push_back(move->MarkerPos());
        }
    }
    // Refresh gets its own copy, so refilling the member vector cannot change the list it works
    // from.
    const auto collected = targets;
    Refresh(collected);
}

// A place visited twice collects both numbers: targets A, B, A give A the list 1, 3 and B the list
// 2. Old positions keep an empty list, which is how Refresh learns that their marker must go.
void MoveSequenceMarkers::Number(Sequences& sequences, const std::vector<Engine::Vector3>& targets) {
    for (auto& [position, numbers] : sequences) numbers.clear();
    int n = 0;
    for (const auto& position : targets) sequences[position].push_back(++n);
}

void MoveSequenceMarkers::Refresh(const std::vector<Engine::Vector3>& newTargets) {
    Number(sequences, newTargets);
    for (const auto& [position, numbers] : sequences) {
        const auto active = activeMarkers.find(position);
        if (!numbers.empty()) {
            std::shared_ptr<TaskMarkerView> marker = active != activeMarkers.end() ? active->second : TakeMarker();
            if (!marker) continue;
            if (active == activeMarkers.end()) {
                Place(*marker, position);
                activeMarkers.emplace(position, marker);
            }
            marker->UpdateSequence(numbers);
        } else if (active != activeMarkers.end()) {
            // The shared_ptr is copied because erase destroys the map's own. The erase comes
            // before Hide, since OnMarkerHidden refuses to pool a marker it still finds in
            // activeMarkers.
            auto marker = active->second;
            activeMarkers.erase(active);
            marker->Hide();
        }
    }
}

std::shared_ptr<TaskMarkerView> MoveSequenceMarkers::TakeMarker() {
    if (!pool.empty()) {
        auto marker = pool.back();
        pool.pop_back();
        marker->GetGameObject()->SetActive(true);
        return marker;
    }
    std::shared_ptr<Engine::GameObject> copy;
    if (markerTemplate) {
        copy = Engine::UI::Instantiate(*markerTemplate, GetGameObject());
    } else {
        copy = Engine::GameObject::Create("TaskMarker", GetGameObject());
        Engine::UI::RectTransform::Of(*copy)->SetSizeDelta({56.0F, 36.0F});
        // A marker sits over the station or client it numbers: taps go through to that object.
        auto image = copy->AddComponent<Engine::UI::Image>();
        image->SetSprite("Couriers/TaskMarker");
        image->SetRaycastTarget(false);
        auto labelObject = Engine::GameObject::Create("Label", copy.get());
        Engine::UI::RectTransform::Of(*labelObject)->SetSizeDelta({56.0F, 36.0F});
        auto text = labelObject->AddComponent<Engine::UI::Text>();
        text->SetFontSize(20);
        text->SetColor(Engine::Color::White());
        text->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
        text->SetRaycastTarget(false);
        copy->AddComponent<TaskMarkerView>()->label = text;
    }
    copy->SetActive(true);
    auto marker = copy->GetComponent<TaskMarkerView>();
    // An authored template must carry a TaskMarkerView; without one Refresh gets null and skips
    // the position.
    if (!marker) return nullptr;
    ++created;
    made.push_back(marker);
    // Added once, at creation, and kept through pooling, so the reuse path above must not add it
    // again.
    marker->HideComplete.Add({this, &MoveSequenceMarkers::OnMarkerHidden});
    return marker;
}

void MoveSequenceMarkers::OnMarkerHidden(TaskMarkerView& marker) {
    auto shared = marker.SharedFromThis<TaskMarkerView>();
    // Shown again before its hide ended: it is in use, not free.
    for (const auto& [position, active] : activeMarkers)
        if (active == shared) return;
    pool.push_back(shared);
    marker.GetGameObject()->SetActive(false);
}

void MoveSequenceMarkers::Place(TaskMarkerView& marker, Engine::Vector3 position) const {
    auto map = world.lock();
    if (!map) return;
    const auto screen = map->Projection.ToScreen(position);
    // The offset follows the map scale: a PixelScale of 2 adds 80 to y, one of 0.5 adds 20.
    Engine::UI::RectTransform::Of(*marker.GetGameObject())->SetPosition({screen.x, screen.y + 40.0F * map->Projection.PixelScale, 0.0F});
}

// Only active markers follow the map; one that is hiding stays at its last position.
void MoveSequenceMarkers::LateUpdate() {
    // The map is refitted when the window changes size.
    for (const auto& [position, marker] : activeMarkers) Place(*marker, position);
}

} // namespace Quarvel::Game
