#pragma once

#include "engine/motion/AnimationCurve.h"

#include <string>

namespace Engine::Motion {

// Declares the motion components (Animator with its graph, ClipAnimation, ParticleSystem,
// SkeletonAnimation) to the blueprint registry under their class names. Calling it again
// changes nothing.
void RegisterBlueprintComponents();

// The text form of a curve: keys "time:value" or "time:value:inTangent:outTangent" separated
// by ';'. Keys without tangents get the slopes of a straight line through their neighbours.
AnimationCurve ParseCurve(const std::string& text);

} // namespace Engine::Motion
