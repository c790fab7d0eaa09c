#pragma once

#include "engine/Math.h"
#include "engine/motion/AnimationCurve.h"

#include <vector>

namespace Quarvel::Helpers {

// Curve mathematics of flying icons and progress bars. Paths bend in the x-y plane; a path of
// `points` steps has `points` + 1 points and always ends exactly on `end`. Random draws use the
// engine's shared generator.
class AnimHelper {
public:
    using Vector3 = Engine::Vector3;
    using Curve = Engine::Motion::AnimationCurve;

    // An unfinished bar never looks more than this full.
    static constexpr float IncompleteAmountMultiplier = 0.9f;

    // Maps value from [min1, max1] onto [min2, max2]; not clamped.
    static float FitRange(float value, float min1, float max1, float min2, float max2);
    static Vector3 RandomRadialVector(float length);
    // Four points: start, a random bend of radius [minRadius, maxRadius], a point halfway to the
    // end pushed sideways in x by the same bend, end.
    static std::vector<Vector3> GoldPath(Vector3 start, Vector3 end, float minRadius, float maxRadius);
    // A sine-shaped bulge a quarter turn counter-clockwise of the flight; `clockwise` does not
    // change the side.
    static std::vector<Vector3> ArcPath(Vector3 start, Vector3 end, int points, float magnitude, bool clockwise);
    // A loop around `end` whose radius grows to 1 and back; `start` and `maxRad` do not shape it.
    static std::vector<Vector3> CycloidPath(Vector3 start, Vector3 end, int points, float maxRad, float addAngle, bool flip);
    // Spirals from start into end; a start closer than 0.05 to the end makes a cycloid loop.
    static std::vector<Vector3> SpiralPath(Vector3 start, Vector3 end, int points, const Curve& distCurve, const Curve& angleCurve, float addAngle,
                                           bool flip);
    static float SoftClamp(float value, float min, float max, float softZone);
    static float CalcProgressFillAmount(float count, float total);
};

} // namespace Quarvel::Helpers
