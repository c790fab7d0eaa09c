#pragma once

#include "engine/DrawList.h"

namespace Engine {

// The frame's draw list: every isometric world of the loaded scenes (back to front), then the
// interface canvases in their sorting order.
DrawList CollectFrameDrawList();

} // namespace Engine
