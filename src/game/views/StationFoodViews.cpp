/*
 * Shows a food station's stock by switching game objects on and off. One component draws the
 * finished foods and the other the semis that are left; both listen to signals of their owner and
 * read the current count from it when called. The first listens from Awake to OnDestroy, the
 * second only while it is enabled.
 */
#include "game/views/StationFoodViews.h"

#include "core/config/defs/StationsDefs.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "game/stations/FoodStation.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Quarvel::Game {

void StationShowReadyFood::Awake() {
    // Replaces the initial visibleCount of -1 with 0 and hides any picture that was left switched
    // on.
    SetVisible(0);
    if (owner) owner->ReadyFoodsCountChange.Add({this, &StationShowReadyFood::OnReadyFoodsCountChange});
}

void StationShowReadyFood::OnDestroy() {
    if (owner) owner->ReadyFoodsCountChange.Remove({this, &StationShowReadyFood::OnReadyFoodsCountChange});
}

void StationShowReadyFood::OnReadyFoodsCountChange() {
    if (owner && owner->ReadyFoodsCount() != visibleCount) SetVisible(owner->ReadyFoodsCount());
}

// The single picture and the row exclude each other. With four entries in multipleFoods, a count
// of 3 shows entries 0 to 2; a count of 6 shows all four, and visibleCount still becomes 6. Zero
// or less hides everything.
void StationShowReadyFood::SetVisible(std::int32_t count) {
    if (count < 2) {
        if (singleFood) singleFood->SetActive(count == 1);
        for (const auto& food : multipleFoods)
            if (food) food->SetActive(false);
    } else {
        if (singleFood) singleFood->SetActive(false);
        for (std::size_t i = 0; i < multipleFoods.size(); ++i)
            if (multipleFoods[i]) multipleFoods[i]->SetActive(static_cast<std::int32_t>(i) < count);
    }
    visibleCount = count;
}

std::int32_t StationServiceIcon::ShownSegments(std::int32_t semis, std::int32_t fullLoad, std::int32_t segments) {
    if (fullLoad <= 0 || segments <= 0) return 0;
    // Rounded up so that the last semi still lights a segment: 1 of 10 on 4 segments is 0.4 and
    // shows 1. A stock of 12 of 10 rounds up to 5 and is clamped to 4; a negative stock counts as
    // 0.
    const double share = static_cast<double>(std::max(semis, 0)) / static_cast<double>(fullLoad);
    return std::clamp(static_cast<std::int32_t>(std::ceil(share * segments)), 0, segments);
}

void StationServiceIcon::OnEnable() {
    if (!owner) return;
    // Connected before the first Refresh, because that call can deactivate this object and
    // OnDisable is where the handlers are removed.
    owner->StatusChanged.Add({this, &StationServiceIcon::Refresh});
    owner->SemisCountChanged.Add({this, &StationServiceIcon::Refresh});
    Refresh();
}

void StationServiceIcon::OnDisable() {
    if (!owner) return;
    owner->StatusChanged.Remove({this, &StationServiceIcon::Refresh});
    owner->SemisCountChanged.Remove({this, &StationServiceIcon::Refresh});
}

void StationServiceIcon::Refresh() {
    if (!owner) return;
    const auto& info = owner->Info();
    // A station without a service type or a positive load has no gauge, so the whole object is
    // hidden.
    if (!info.ServiceType || info.SemisCount <= 0) {
        for (const auto& icon : readyIcons)
            if (icon) icon->SetActive(true);
        GetGameObject()->SetActive(false);
        return;
    }
    const auto status = owner->Status();
    if (status == StationStatus::WAIT_SERVICE || status == StationStatus::SERVICE) {
        for (const auto& icon : readyIcons)
            if (icon) icon->SetActive(false);
        if (counter) counter->GetGameObject()->SetActive(false);
        if (unreadyIcon) unreadyIcon->SetActive(true);
        return;
    }
    // With 7 semis of 10 on 3 icons the share is 2.1, so all 3 are lit while the counter reads 7.
    const auto shown = ShownSegments(owner->SemisCount, info.SemisCount, static_cast<std::int32_t>(readyIcons.size()));
    for (std::size_t i = 0; i < readyIcons.size(); ++i)
        if (readyIcons[i]) readyIcons[i]->SetActive(static_cast<std::int32_t>(i) < shown);
    if (unreadyIcon) unreadyIcon->SetActive(false);
    if (counter) {
        counter->GetGameObject()->SetActive(true);
        counter->SetText(std::to_string(owner->SemisCount));
    }
}

} // namespace Quarvel::Game
