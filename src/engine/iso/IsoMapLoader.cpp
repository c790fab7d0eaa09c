/*
 * Turns map JSON into a checked IsoMap, then builds a navigation mesh and checks the map against
 * it. Parse walks the document with one Reader and passes the field path along, so the first fault
 * throws with its exact place and no half-read map is returned. Parse tests structure only;
 * whether points lie on walkable ground and can be reached needs the mesh, so Validate comes after
 * BuildNavMesh. LoadWithNavigation runs these steps in that order.
 */
#include "engine/iso/IsoMapLoader.h"

#include "engine/nav/Polygon.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <set>
#include <sstream>

namespace Engine::Iso {

namespace {

using nlohmann::json;

// Reads one file's JSON, naming the field of every fault.
class Reader {
public:
    explicit Reader(std::string source) : _source(std::move(source)) {}

    // Never returns, and the other methods rely on it: they use a value straight after its check,
    // as Area does when it dereferences kind.
    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const {
        throw IsoMapError(fmt::format("{}: {}: {}", _source, field, problem));
    }

    // Refusing unlisted keys turns a misspelt optional key into a fault, where it would otherwise
    // silently leave the default. It also establishes that the value is an object, so the Read
    // functions and Parse call it before Required and Optional.
    void OnlyKeys(const json& object, const std::string& field, std::initializer_list<std::string_view> keys) const {
        if (!object.is_object()) Fail(field, "must be an object");
        for (const auto& [key, value] : object.items()) {
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) Fail(Join(field, key), "unknown field");
        }
    }
    // The reference leads into the parsed document and is valid only while that document lives.
    const json& Required(const json& object, const std::string& field, const char* key) const {
        const auto it = object.find(key);
        if (it == object.end()) Fail(Join(field, key), "missing");
        return *it;
    }
    // Gives nullptr only for an absent key. A key set to null counts as present, so it goes on to
    // the caller's type check and fails there.
    const json* Optional(const json& object, const char* key) const {
        const auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }
    float Number(const json& value, const std::string& field) const {
        if (!value.is_number()) Fail(field, "must be a number");
        const float number = value.get<float>();
        // A number can be valid JSON and still not fit a float: 1e39 is fine as a double but ends
        // up infinite here, and must not get into positions or sizes.
        if (!std::isfinite(number)) Fail(field, "must be a finite number");
        return number;
    }
    std::string Text(const json& value, const std::string& field, bool allowEmpty = false) const {
        if (!value.is_string()) Fail(field, "must be a string");
        auto text = value.get<std::string>();
        if (!allowEmpty && text.empty()) Fail(field, "must not be empty");
        return text;
    }
    // Takes the enclosing object, not the value, because an absent flag means false. A number such
    // as 1 is not accepted as true.
    bool Flag(const json& object, const std::string& field, const char* key) const {
        const json* value = Optional(object, key);
        if (!value) return false;
        if (!value->is_boolean()) Fail(Join(field, key), "must be true or false");
        return value->get<bool>();
    }
    Vector2 Point(const json& value, const std::string& field) const {
        // The length is checked before the two elements are indexed. Each coordinate is then read
        // under its own path, such as agents[0].start[1].
        if (!value.is_array() || value.size() != 2) Fail(field, "must be a point [x, y]");
        return {Number(value[0], field + "[0]"), Number(value[1], field + "[1]")};
    }
    // Returns the value it was given, so a call can wrap Required and yield the checked array in
    // one expression.
    const json& Array(const json& value, const std::string& field, bool allowEmpty) const {
        if (!value.is_array()) Fail(field, "must be an array");
        if (!allowEmpty && value.empty()) Fail(field, "must not be empty");
        return value;
    }
    Nav::AreaKind Area(const json& value, const std::string& field) const {
        const auto kind = Nav::ParseAreaKind(Text(value, field));
        if (!kind) Fail(field, fmt::format("unknown area kind \"{}\" (road, pavement or ground)", value.get<std::string>()));
        return *kind;
    }

    // Join("agents[0]", "speed") gives "agents[0].speed". At the root the field is empty, and the
    // key stands alone without a leading dot.
    static std::string Join(const std::string& field, std::string_view key) {
        return field.empty() ? std::string(key) : fmt::format("{}.{}", field, key);
    }
    static std::string Index(std::string_view field, std::size_t i) { return fmt::format("{}[{}]", field, i); }

private:
    std::string _source;
};

// The order of the reads decides which fault is reported when an entry has several; here the kind
// comes before the polygon.
IsoMapGround ReadGround(const Reader& r, const json& value, const std::string& field) {
    r.OnlyKeys(value, field, {"kind", "polygon"});
    IsoMapGround ground;
    ground.Kind = r.Area(r.Required(value, field, "kind"), Reader::Join(field, "kind"));
    const std::string polygonField = Reader::Join(field, "polygon");
    const json& points = r.Array(r.Required(value, field, "polygon"), polygonField, false);
    for (std::size_t i = 0; i < points.size(); ++i) ground.Polygon.push_back(r.Point(points[i], Reader::Index(polygonField, i)));
    // Only the success of the triangulation matters here and its result is dropped. Testing now
    // lets the fault name the polygon's own field, which a failure of the later mesh build could
    // not do.
    if (!Nav::Triangulate(ground.Polygon)) r.Fail(polygonField, "must be a simple polygon of at least three points with an area");
    return ground;
}

// Fills Areas and AreaMask from the same list. Areas keeps the authored order for messages, while
// the mask is what the mesh queries in Validate take, so the two must stay in step.
IsoMapAgent ReadAgent(const Reader& r, const json& value, const std::string& field) {
    r.OnlyKeys(value, field, {"name", "start", "areas", "speed"});
    IsoMapAgent agent;
    agent.Name = r.Text(r.Required(value, field, "name"), Reader::Join(field, "name"));
    agent.Start = r.Point(r.Required(value, field, "start"), Reader::Join(field, "start"));
    const std::string areasField = Reader::Join(field, "areas");
    const json& areas = r.Array(r.Required(value, field, "areas"), areasField, false);
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const auto kind = r.Area(areas[i], Reader::Index(areasField, i));
        agent.Areas.push_back(kind);
        // A kind listed twice leaves the mask as it is, but appears twice in Areas. The cast is
        // there because integer promotion can widen the result of the bitwise or.
        agent.AreaMask = static_cast<Nav::AreaMask>(agent.AreaMask | Nav::MaskOf(kind));
    }
    const std::string speedField = Reader::Join(field, "speed");
    agent.Speed = r.Number(r.Required(value, field, "speed"), speedField);
    // Zero is refused as well as negative speeds.
    if (!(agent.Speed > 0)) r.Fail(speedField, fmt::format("must be above 0, is {}", agent.Speed));
    return agent;
}

// The agents must already be complete, since each stand point is matched against their names.
// Optional fields that are absent keep the defaults of IsoMapObject.
IsoMapObject ReadObject(const Reader& r, const json& value, const std::string& field, const std::vector<IsoMapAgent>& agents) {
    r.OnlyKeys(value, field,
               {"name", "kind", "sprite", "position", "size", "height", "facing", "clickable", "blocksNavigation", "sortingLayer", "standPoints"});
    IsoMapObject object;
    object.Name = r.Text(r.Required(value, field, "name"), Reader::Join(field, "name"));
    const std::string kindField = Reader::Join(field, "kind");
    object.Kind = r.Text(r.Required(value, field, "kind"), kindField);
    // The comparison is exact, so "Decor" is refused although "decor" is a kind.
    if (std::find(std::begin(IsoMap::ObjectKinds), std::end(IsoMap::ObjectKinds), object.Kind) == std::end(IsoMap::ObjectKinds)) {
        r.Fail(kindField, fmt::format("unknown object kind \"{}\"", object.Kind));
    }
    if (const json* sprite = r.Optional(value, "sprite")) object.Sprite = r.Text(*sprite, Reader::Join(field, "sprite"));
    object.Position = r.Point(r.Required(value, field, "position"), Reader::Join(field, "position"));
    const std::string sizeField = Reader::Join(field, "size");
    object.Size = r.Point(r.Required(value, field, "size"), sizeField);
    // Both sides must be positive, so [2, 0] fails: such a footprint would have no area to stand
    // on or to block. The height below may be 0, which makes a flat object.
    if (!(object.Size.x > 0 && object.Size.y > 0)) r.Fail(sizeField, "must be above 0 on both axes");
    const std::string heightField = Reader::Join(field, "height");
    object.Height = r.Number(r.Required(value, field, "height"), heightField);
    if (object.Height < 0) r.Fail(heightField, "must not be negative");
    // Facing stays empty when the key is absent, so a missing value can be told from an authored 0
    // degrees.
    if (const json* facing = r.Optional(value, "facing")) object.Facing = r.Number(*facing, Reader::Join(field, "facing"));
    object.Clickable = r.Flag(value, field, "clickable");
    object.BlocksNavigation = r.Flag(value, field, "blocksNavigation");
    if (const json* layer = r.Optional(value, "sortingLayer")) object.SortingLayer = r.Text(*layer, Reader::Join(field, "sortingLayer"));

    if (const json* stands = r.Optional(value, "standPoints")) {
        const std::string standsField = Reader::Join(field, "standPoints");
        // Called for its check alone. An empty list is allowed and means the same as leaving the
        // key out.
        r.Array(*stands, standsField, true);
        for (std::size_t i = 0; i < stands->size(); ++i) {
            const std::string standField = Reader::Index(standsField, i);
            const json& stand = (*stands)[i];
            r.OnlyKeys(stand, standField, {"position", "agent"});
            IsoMapStandPoint point;
            point.Position = r.Point(r.Required(stand, standField, "position"), Reader::Join(standField, "position"));
            const std::string agentField = Reader::Join(standField, "agent");
            point.Agent = r.Text(r.Required(stand, standField, "agent"), agentField);
            // Linking by name is checked here, so Validate can look the agent up again by the same
            // exact comparison.
            const bool known = std::any_of(agents.begin(), agents.end(), [&](const IsoMapAgent& a) { return a.Name == point.Agent; });
            if (!known) r.Fail(agentField, fmt::format("names no agent of the map: \"{}\"", point.Agent));
            object.StandPoints.push_back(std::move(point));
        }
    }
    return object;
}

std::string Describe(Vector2 p) { return fmt::format("({}, {})", p.x, p.y); }

// Joins the names for the messages of Validate; the separator is added only once a name is in
// front of it.
std::string AreaNames(const IsoMapAgent& agent) {
    std::string names;
    for (const auto kind : agent.Areas) names += (names.empty() ? "" : ", ") + std::string(Nav::ToString(kind));
    return names;
}

} // namespace

// The text is needed only during the call, as the map holds its own copies of what it reads.
IsoMap IsoMapLoader::Parse(std::string_view text, std::string source) {
    // The Reader gets a copy of source, because source itself is moved into the map further down
    // while messages still need it.
    const Reader r(source);
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) { // also a number too large to read
        // A syntax fault belongs to no field, so "(file)" takes the field's place in the message.
        r.Fail("(file)", fmt::format("is not valid JSON: {}", e.what()));
    }
    r.OnlyKeys(root, "", {"format", "name", "ground", "objects", "agents"});

    const json& format = r.Required(root, "", "format");
    // Checked before any content is read, so a map of another format is reported as that. The
    // value must be written as an integer: 1.0 is refused.
    if (!format.is_number_integer() || format.get<int>() != IsoMap::Format) r.Fail("format", fmt::format("must be {}", IsoMap::Format));

    IsoMap map;
    map.Source = std::move(source);
    map.Name = r.Text(r.Required(root, "", "name"), "name");

    const json& ground = r.Array(r.Required(root, "", "ground"), "ground", false);
    for (std::size_t i = 0; i < ground.size(); ++i) map.Ground.push_back(ReadGround(r, ground[i], Reader::Index("ground", i)));

    // Agents first: stand points refer to them.
    const json& agents = r.Array(r.Required(root, "", "agents"), "agents", true);
    std::set<std::string> agentNames;
    for (std::size_t i = 0; i < agents.size(); ++i) {
        map.Agents.push_back(ReadAgent(r, agents[i], Reader::Index("agents", i)));
        // insert reports false for a name already in the set, and the fault is put on the later of
        // the two entries. Names must be unique because stand points refer to agents by name
        // alone.
        if (!agentNames.insert(map.Agents.back().Name).second)
            r.Fail(Reader::Index("agents", i) + ".name", fmt::format("\"{}\" is used twice", map.Agents.back().Name));
    }

    // Objects have a set of their own, so an object may share its name with an agent. Uniqueness
    // among objects matters to FindObject, which would only ever return the first.
    std::set<std::string> objectNames;
    if (const json* objects = r.Optional(root, "objects")) {
        r.Array(*objects, "objects", true);
        for (std::size_t i = 0; i < objects->size(); ++i) {
            map.Objects.push_back(ReadObject(r, (*objects)[i], Reader::Index("objects", i), map.Agents));
            if (!objectNames.insert(map.Objects.back().Name).second) {
                r.Fail(Reader::Index("objects", i) + ".name", fmt::format("\"{}\" is used twice", map.Objects.back().Name));
            }
        }
    }
    return map;
}

// The path becomes the source of the map, and so the start of its fault messages.
IsoMap IsoMapLoader::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw IsoMapError(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream text;
    // An empty file leaves the text empty, and Parse then reports it as invalid JSON.
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

std::shared_ptr<Nav::NavMesh> IsoMapLoader::BuildNavMesh(const IsoMap& map, const Nav::NavBuildSettings& settings) {
    try {
        return Nav::NavMesh::Build(map.NavigationInput(), settings);
    } catch (const Nav::NavMeshBuildError& e) {
        // Restates the build fault as an IsoMapError under the field "ground", so that callers can
        // handle it like the other map faults. Other exceptions pass through unchanged.
        throw IsoMapError(fmt::format("{}: ground: {}", map.Source, e.what()));
    }
}

// The mesh must have been built from this same map, or the results say nothing about it. Nothing
// is returned or stored: the call either throws at the first fault or the map has passed.
void IsoMapLoader::Validate(const IsoMap& map, const Nav::NavMesh& mesh) {
    const Reader r(map.Source);
    std::vector<Vector3> starts;
    for (std::size_t i = 0; i < map.Agents.size(); ++i) {
        const auto& agent = map.Agents[i];
        // Sampling with the agent's own mask means that a start on an area the agent may not use
        // fails, even when the mesh covers that spot.
        const auto start = mesh.SamplePosition(Nav::IsoToWorld(agent.Start), SnapRadius, agent.AreaMask);
        if (!start) {
            r.Fail(Reader::Index("agents", i) + ".start", fmt::format("{} of {} is not within {} of the navigation mesh for its areas ({})",
                                                                      Describe(agent.Start), agent.Name, SnapRadius, AreaNames(agent)));
        }
        // One entry per agent in the order of map.Agents, which the path check below relies on
        // when it indexes starts.
        starts.push_back(*start);
    }

    // CalculatePath needs somewhere to write the path; only its status is used, so one object
    // serves all the calls.
    Nav::NavPath path;
    for (std::size_t o = 0; o < map.Objects.size(); ++o) {
        const auto& object = map.Objects[o];
        for (std::size_t s = 0; s < object.StandPoints.size(); ++s) {
            const auto& stand = object.StandPoints[s];
            const std::string field = Reader::Index(Reader::Index("objects", o) + ".standPoints", s) + ".position";
            const auto agentIt = std::find_if(map.Agents.begin(), map.Agents.end(), [&](const IsoMapAgent& a) { return a.Name == stand.Agent; });
            // Parse refuses such names already, but an IsoMap can also be filled in directly, and
            // the iterator is dereferenced next.
            if (agentIt == map.Agents.end()) r.Fail(field, fmt::format("names no agent of the map: \"{}\"", stand.Agent));
            const auto& agent = *agentIt;
            const auto snapped = mesh.SamplePosition(Nav::IsoToWorld(stand.Position), SnapRadius, agent.AreaMask);
            if (!snapped) {
                r.Fail(field, fmt::format("{} of {} is not within {} of the navigation mesh for {} ({})", Describe(stand.Position), object.Name,
                                          SnapRadius, agent.Name, AreaNames(agent)));
            }
            // The iterator's distance from the beginning is the agent's index, and so the index of
            // its snapped start. Both ends of the path are snapped points, not the authored ones.
            const auto status = mesh.CalculatePath(starts[static_cast<std::size_t>(agentIt - map.Agents.begin())], *snapped, agent.AreaMask, path);
            if (status != Nav::NavPathStatus::Complete) {
                r.Fail(field, fmt::format("{} of {} cannot be reached by {} from its start", Describe(stand.Position), object.Name, agent.Name));
            }
        }
    }
}

// The mesh is built from the loaded map and Validate needs both, so the order is fixed. A throw at
// any step means the caller gets neither map nor mesh.
IsoMapLoader::Loaded IsoMapLoader::LoadWithNavigation(const std::filesystem::path& file, const Nav::NavBuildSettings& settings) {
    Loaded loaded{Load(file), nullptr};
    loaded.NavMesh = BuildNavMesh(loaded.Map, settings);
    Validate(loaded.Map, *loaded.NavMesh);
    return loaded;
}

} // namespace Engine::Iso
