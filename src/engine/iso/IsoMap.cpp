/*
 * Answers lookups on a loaded map and turns it into the input of the navigation mesh build. The
 * lookups scan the vectors in order and compare names exactly. The pointers they return lead into
 * the map's own vectors, so they dangle once the map is destroyed or those vectors change.
 */
#include "engine/iso/IsoMap.h"

namespace Engine::Iso {

namespace {
// Returns the first match, or nullptr when the list is empty or no name is equal.
template <typename T>
const T* FindByName(const std::vector<T>& items, std::string_view name) {
    for (const auto& item : items) {
        if (item.Name == name) return &item;
    }
    return nullptr;
}
} // namespace

std::vector<Vector2> IsoMapObject::StandPointsFor(std::string_view agent) const {
    std::vector<Vector2> points;
    for (const auto& stand : StandPoints) {
        if (stand.Agent == agent) points.push_back(stand.Position);
    }
    return points;
}

const IsoMapObject* IsoMap::FindObject(std::string_view name) const { return FindByName(Objects, name); }

const IsoMapAgent* IsoMap::FindAgent(std::string_view name) const { return FindByName(Agents, name); }

std::vector<const IsoMapObject*> IsoMap::ObjectsOfKind(std::string_view kind) const {
    std::vector<const IsoMapObject*> found;
    for (const auto& object : Objects) {
        if (object.Kind == kind) found.push_back(&object);
    }
    return found;
}

Nav::NavBuildInput IsoMap::NavigationInput() const {
    Nav::NavBuildInput input;
    for (const auto& ground : Ground) input.Areas.push_back({ground.Kind, ground.Polygon});
    for (const auto& object : Objects) {
        if (!object.BlocksNavigation) continue;
        const Vector2 a = object.Position;
        const Vector2 b = object.Position + object.Size;
        // The corners run round the footprint from its minimum corner: position (2, 3) with size
        // (1, 2) gives (2, 3), (3, 3), (3, 5), (2, 5).
        input.Obstacles.push_back({{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}});
    }
    return input;
}

} // namespace Engine::Iso
