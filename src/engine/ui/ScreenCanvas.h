#pragma once

#include "engine/GameObject.h"

#include <memory>
#include <string>

namespace Engine::UI {

// A root canvas drawn over the screen at the interface's reference size (1080×1920, matched
// half by width and half by height), in front of the canvases of a lower sorting order.
std::shared_ptr<GameObject> CreateScreenCanvas(const std::string& name, int sortingOrder);

} // namespace Engine::UI
