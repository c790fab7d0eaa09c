/*
 * Picks which of several angled views is visible by enabling the sprites of one angle and
 * disabling the rest. Start collects the sprites per angle and applies startAngle as a forced
 * direction. Update then compares positions between frames and, when nothing is forced, passes the
 * direction of movement to ShowNearest, which touches the sprites only if the chosen angle
 * changes.
 */
#include "game/nav/IsoViewByDirection.h"

#include "engine/GameObject.h"
#include "engine/iso/IsoObject.h"
#include "engine/iso/IsoSprite.h"
#include "game/nav/IsoFacing.h"

#include <cmath>

namespace Quarvel::Game {

bool IsoViewByDirection::IsFacedToUsAngle(float angle) { return IsoFacing::IsFacedToUsAngle(angle); }
bool IsoViewByDirection::IsFacedToUs() const { return IsFacedToUsAngle(shownAngle); }

Engine::Vector2 IsoViewByDirection::CurrentPos() const { return isoObject ? isoObject->Position().XY() : Engine::Vector2{}; }

void IsoViewByDirection::Start() {
    if (!isoObject) isoObject = GetComponent<Engine::Iso::IsoObject>();
    renderersByAngle.clear();
    for (const auto& [angle, view] : objectByAngle) {
        if (!view) continue;
        view->SetActive(true);
        std::vector<std::shared_ptr<Engine::Component>> renderers;
        for (auto& sprite : view->GetComponentsInChildren<Engine::Iso::IsoSprite>(true)) renderers.push_back(sprite);
        renderersByAngle.emplace_back(IsoFacing::DeltaAngle(0.0f, angle), std::move(renderers));
    }
    // Without this the first Update would take the distance from the default position as movement.
    prevPosXY = CurrentPos();
    // This forces the angle, so movement does not turn the view until SetForcedDirection is called
    // with an empty value.
    SetForcedDirection(startAngle);
}

void IsoViewByDirection::SetForcedDirection(std::optional<float> angle) {
    forcedAngle = angle;
    if (angle) ShowNearest(*angle, false);
}

void IsoViewByDirection::Update() {
    const Engine::Vector2 position = CurrentPos();
    const Engine::Vector2 movement = position - prevPosXY;
    // Updated even while a direction is forced, so that releasing it does not count the whole
    // distance walked meanwhile as one movement.
    prevPosXY = position;
    if (forcedAngle) return;
    if (movement.Magnitude() > 0.0f) {
        ShowNearest(IsoFacing::AngleOf(movement.x, movement.y), false);
    } else {
        ShowNearest(shownAngle, alwaysFacedOnUs);
    }
}

void IsoViewByDirection::ShowNearest(float angle, bool faceOnUs) {
    std::vector<float> candidates;
    candidates.reserve(renderersByAngle.size());
    for (const auto& entry : renderersByAngle) candidates.push_back(entry.first);
    const float nearest = IsoFacing::NearestAngle(candidates, angle, faceOnUs);
    // NaN never equals itself, hence the second test. As shownAngle starts as NaN, the first real
    // angle gets through and sets every sprite.
    if (nearest == shownAngle || (std::isnan(nearest) && std::isnan(shownAngle))) return;
    shownAngle = nearest;
    for (const auto& [stored, renderers] : renderersByAngle) {
        const bool shown = IsoFacing::Approximately(stored, shownAngle);
        for (const auto& renderer : renderers) renderer->SetEnabled(shown);
    }
}

} // namespace Quarvel::Game
