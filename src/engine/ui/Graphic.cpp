/*
 * Lookups shared by graphics: the rectangle transform and canvas are fetched on each call, not
 * cached, and a missing hit filter accepts every point.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

bool Graphic::IsRaycastLocationValid(Vector2 screenPoint) const { return !_hitFilter || _hitFilter(screenPoint); }

std::shared_ptr<RectTransform> Graphic::GetRectTransform() const {
    GameObject* object = GetGameObject();
    return object ? RectTransform::Of(*object) : nullptr;
}

std::shared_ptr<Canvas> Graphic::GetCanvas() const { return Canvas::Of(GetGameObject()); }

void Graphic::Awake() { GetRectTransform(); }

} // namespace Engine::UI
