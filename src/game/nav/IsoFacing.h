#pragma once

#include <span>

namespace Quarvel::Game::IsoFacing {

// The direction that faces the viewer, in degrees.
constexpr float FACED_US_ANGLE = -135.0f;

// The shortest signed turn from a to b, in [-180, 180].
float DeltaAngle(float a, float b);
bool Approximately(float a, float b);
// atan2 of a movement on the isometric plane, in degrees.
float AngleOf(float dx, float dy);
bool IsFacedToUsAngle(float angle);
// The candidate nearest to the angle, the first winning ties; with faceOnUs an angle facing away
// is turned by 180 and only candidates facing the viewer count. NaN when none qualifies.
float NearestAngle(std::span<const float> candidates, float angle, bool faceOnUs);

} // namespace Quarvel::Game::IsoFacing
