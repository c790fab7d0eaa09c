#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace Engine::Motion {

// Calls visit(index, absolute time) for every mark whose time is passed going from prev to cur (prev exclusive,
// cur inclusive) on a timeline of the given length. A looping timeline repeats its marks on every
// pass, so each mark fires once per pass; a negative prev means the timeline has just begun,
// which fires the marks at time 0.
template <typename Mark, typename Visit>
void ForEachCrossedMark(const std::vector<Mark>& marks, float length, bool loop, double prev, double cur, Visit&& visit) {
    if (marks.empty() || cur <= prev) return;
    if (!loop || length <= 0.0f) {
        for (std::size_t i = 0; i < marks.size(); ++i) {
            const double t = marks[i].Time;
            if (prev < t && t <= cur) visit(i, t);
        }
        return;
    }
    const double len = length;
    const long first = prev < 0.0 ? 0 : static_cast<long>(std::floor(prev / len));
    const long last = static_cast<long>(std::floor(cur / len));
    for (long pass = first; pass <= last; ++pass) {
        const double offset = static_cast<double>(pass) * len;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            const double t = offset + marks[i].Time;
            if (marks[i].Time <= length && prev < t && t <= cur) visit(i, t);
        }
    }
}

} // namespace Engine::Motion
