/*
 * Compares directions in degrees across the wrap at 180 and picks the candidate closest to a given
 * one. NearestAngle rests on DeltaAngle for distances and on IsFacedToUsAngle for the viewer's
 * half-plane.
 */
#include "game/nav/IsoFacing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quarvel::Game::IsoFacing {

float DeltaAngle(float a, float b) {
    // From 170 to -170 the raw difference is -340, which becomes a turn of 20.
    float delta = std::fmod(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    return delta;
}

bool Approximately(float a, float b) {
    return std::fabs(a - b) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
}

float AngleOf(float dx, float dy) { return std::atan2(dy, dx) * 57.29578f; }

bool IsFacedToUsAngle(float angle) { return std::fabs(DeltaAngle(FACED_US_ANGLE, angle)) <= 90.0f; }

float NearestAngle(std::span<const float> candidates, float angle, bool faceOnUs) {
    // An angle of 45 faces directly away, so it becomes 225, the same direction as -135.
    if (faceOnUs && !IsFacedToUsAngle(angle)) angle += 180.0f;
    float best = std::numeric_limits<float>::quiet_NaN();
    float bestDelta = std::numeric_limits<float>::infinity();
    for (const float candidate : candidates) {
        if (faceOnUs && !IsFacedToUsAngle(candidate)) continue;
        const float delta = std::fabs(DeltaAngle(candidate, angle));
        // The strict comparison lets the earlier candidate win a tie.
        if (delta < bestDelta) {
            bestDelta = delta;
            best = candidate;
        }
    }
    return best;
}

} // namespace Quarvel::Game::IsoFacing
