/*
 * Copies out, measures and clears the corners that NavMesh writes into a path.
 */
#include "engine/nav/NavPath.h"

#include <algorithm>

namespace Engine::Nav {

int NavPath::GetCornersNonAlloc(std::span<Vector3> buffer) const {
    const std::size_t count = std::min(buffer.size(), _corners.size());
    std::copy_n(_corners.begin(), count, buffer.begin());
    return static_cast<int>(count);
}

float NavPath::Length() const { return PathLength(_corners); }

void NavPath::Clear() {
    _status = NavPathStatus::Invalid;
    _corners.clear();
}

// Fewer than two corners give 0. Corners (0, 0, 0), (3, 0, 0) and (3, 0, 4) give 3 + 4 = 7.
float PathLength(std::span<const Vector3> corners) {
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) length += Vector3::Distance(corners[i - 1], corners[i]);
    return length;
}

} // namespace Engine::Nav
