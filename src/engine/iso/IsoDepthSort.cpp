/*
 * Orders boxes back to front by turning pairwise comparisons into a graph and reading it out
 * topologically. Larger x and y are farther from the viewer, larger z is nearer. Every pair is
 * examined, so the cost grows with the square of the number of boxes.
 */
#include "engine/iso/IsoDepthSort.h"

#include <functional>
#include <queue>

namespace Engine::Iso {

namespace {
// Behind: beyond along x or y (away from the viewer), or entirely below.
bool Behind(const IsoBox& a, const IsoBox& b) { return a.Min.x >= b.Max.x || a.Min.y >= b.Max.y || a.Max.z <= b.Min.z; }

// Larger means farther: x and y add, height subtracts. A box from (0,0,0) to (2,2,2) gives 1 + 1 -
// 1 = 1.
float CentreDepth(const IsoBox& box) { return (box.Min.x + box.Max.x) * 0.5f + (box.Min.y + box.Max.y) * 0.5f - (box.Min.z + box.Max.z) * 0.5f; }
} // namespace

bool IsoDrawsBefore(const IsoBox& a, const IsoBox& b) {
    const bool aBehind = Behind(a, b);
    const bool bBehind = Behind(b, a);
    // Boxes that only touch count as separated: with x ranges 0..1 and 1..2 and the other ranges
    // equal, the second is behind. Both flags are true when, say, a is beyond along x and b along
    // y.
    if (aBehind != bBehind) return aBehind;
    // Intersecting boxes (or contradicting separations): the farther centre first.
    return CentreDepth(a) > CentreDepth(b);
}

std::vector<int> IsoDepthOrder(const std::vector<IsoBox>& boxes) {
    const int n = static_cast<int>(boxes.size());
    // after[i] lists the boxes that must follow box i; pending[i] counts the boxes that must still
    // come before it.
    std::vector<std::vector<int>> after(static_cast<std::size_t>(n));
    std::vector<int> pending(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            const auto& a = boxes[static_cast<std::size_t>(i)];
            const auto& b = boxes[static_cast<std::size_t>(j)];
            if (!a.Screen.Overlaps(b.Screen)) continue;
            if (IsoDrawsBefore(a, b)) {
                after[static_cast<std::size_t>(i)].push_back(j);
                // Intersecting boxes with equal centre depths fail both tests, so they get no edge
                // and index order decides.
                ++pending[static_cast<std::size_t>(j)];
            } else if (IsoDrawsBefore(b, a)) {
                after[static_cast<std::size_t>(j)].push_back(i);
                ++pending[static_cast<std::size_t>(i)];
            }
        }
    }

    // Kahn's algorithm, always taking the earliest ready index, so unconstrained boxes keep their order.
    std::priority_queue<int, std::vector<int>, std::greater<>> ready;
    for (int i = 0; i < n; ++i) {
        if (pending[static_cast<std::size_t>(i)] == 0) ready.push(i);
    }
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(n));
    std::vector<bool> placed(static_cast<std::size_t>(n), false);
    while (static_cast<int>(order.size()) < n) {
        // With 0 before 1, 1 before 2 and 2 before 0, each count is 1 and nothing is ready.
        // Releasing 0 frees 1, which frees 2, so the order is 0, 1, 2.
        if (ready.empty()) {
            // A cycle: release the earliest box not placed yet.
            for (int i = 0; i < n; ++i) {
                if (!placed[static_cast<std::size_t>(i)]) {
                    pending[static_cast<std::size_t>(i)] = 0;
                    ready.push(i);
                    break;
                }
            }
        }
        const int next = ready.top();
        ready.pop();
        if (placed[static_cast<std::size_t>(next)]) continue;
        placed[static_cast<std::size_t>(next)] = true;
        order.push_back(next);
        for (const int j : after[static_cast<std::size_t>(next)]) {
            // A box released from a cycle can still be counted down by its predecessors, from 0 to
            // -1 in the case above; the tests for exactly 0 and for placed keep it from being
            // queued twice.
            if (--pending[static_cast<std::size_t>(j)] == 0 && !placed[static_cast<std::size_t>(j)]) ready.push(j);
        }
    }
    return order;
}

} // namespace Engine::Iso
