#pragma once

#include "engine/Math.h"

#include <span>
#include <vector>

namespace Engine::Nav {

enum class NavPathStatus {
    Complete, // reaches the target
    Partial,  // ends at the reachable point nearest to the target
    Invalid,  // no path: the start or the target is off the mesh, or nothing was planned
};

// A planned path: its status and its corners in world coordinates (x, height, z), start first.
// Reusable: planning into it again keeps its storage.
class NavPath {
public:
    NavPathStatus Status() const { return _status; }
    int CornerCount() const { return static_cast<int>(_corners.size()); }
    const std::vector<Vector3>& Corners() const { return _corners; }
    // Copies as many corners as fit and returns how many it copied; a result equal to the
    // buffer's length means the buffer may have been too small (see CornerCount).
    int GetCornersNonAlloc(std::span<Vector3> buffer) const;
    // The sum of the straight distances between consecutive corners.
    float Length() const;
    void Clear();

private:
    friend class NavMesh;
    NavPathStatus _status = NavPathStatus::Invalid;
    std::vector<Vector3> _corners;
};

// The length of a polyline.
float PathLength(std::span<const Vector3> corners);

} // namespace Engine::Nav
