/*
 * Takes an isometric map from JSON text to a checked map, a navigation mesh and scene objects,
 * then runs the shipped maps through the same path. Parse catches faults in structure,
 * BuildNavMesh refuses a floor that is too large, and Validate checks positions against the mesh
 * for the agent that uses them. Most fault cases are one small text replacement in a valid
 * fixture, so a failure points at the changed field. The last tests walk an agent over the mesh
 * and click an object in the scene.
 */
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/iso/IsoClickable.h"
#include "engine/iso/IsoMapLoader.h"
#include "engine/iso/IsoMapScene.h"
#include "engine/iso/IsoObject.h"
#include "engine/iso/IsoWorld.h"
#include "engine/nav/NavAgent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace Engine;
using namespace Engine::Iso;

namespace {

// A road with pavement beside it and a pavement island; a station on the pavement, one agent
// on each kind.
const std::string FixtureMap = R"({
  "format": 1,
  "name": "Fixture",
  "ground": [
    { "kind": "road", "polygon": [[0, 0], [6, 0], [6, 1], [0, 1]] },
    { "kind": "pavement", "polygon": [[0, 1], [6, 1], [6, 2], [0, 2]] },
    { "kind": "pavement", "polygon": [[8, 0], [9, 0], [9, 2], [8, 2]] }
  ],
  "objects": [
    { "name": "Station", "kind": "food_station", "sprite": "Stations/Food", "position": [2, 2], "size": [2, 1], "height": 1.5,
      "facing": 90, "clickable": true,
      "standPoints": [ { "position": [3, 1.5], "agent": "Courier" }, { "position": [3, 0.5], "agent": "Truck" } ] }
  ],
  "agents": [
    { "name": "Courier", "start": [0.5, 1.5], "areas": ["pavement", "road"], "speed": 3 },
    { "name": "Truck", "start": [0.5, 0.5], "areas": ["road"], "speed": 2 }
  ]
})";

// Changes the first occurrence only, so the searched text must be specific enough to hit the
// intended spot. If it is absent, the test is marked as failed and the text comes back unchanged,
// which keeps a case from passing without having altered the fixture.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

class IsoMapTest : public ::testing::Test {
protected:
    // Ends the application after each test, since some create scene objects or run frames.
    void TearDown() override { Application::Shutdown(); }
};

} // namespace

TEST_F(IsoMapTest, ReadsGroundObjectsAndAgents) {
    const IsoMap map = IsoMapLoader::Parse(FixtureMap, "Fixture.json");
    EXPECT_EQ(map.Name, "Fixture");
    ASSERT_EQ(map.Ground.size(), 3u);
    EXPECT_EQ(map.Ground[1].Kind, Nav::AreaKind::Pavement);
    const IsoMapObject* station = map.FindObject("Station");
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->Kind, "food_station");
    EXPECT_EQ(station->Size, Vector2(2, 1));
    EXPECT_EQ(station->Facing, 90.0f);
    EXPECT_TRUE(station->Clickable);
    // The fixture leaves blocksNavigation out, so this checks the default.
    EXPECT_FALSE(station->BlocksNavigation);
    // The station lists a stand point for each agent; asking by name must give just the truck's.
    EXPECT_EQ(station->StandPointsFor("Truck"), (std::vector<Vector2>{{3, 0.5f}}));
    const IsoMapAgent* truck = map.FindAgent("Truck");
    ASSERT_NE(truck, nullptr);
    EXPECT_EQ(truck->AreaMask, Nav::MaskOf(Nav::AreaKind::Road));
    EXPECT_EQ(truck->Speed, 2.0f);
    EXPECT_EQ(map.FindAgent("Drone"), nullptr);
}

TEST_F(IsoMapTest, StructuralFaultsNameTheFileAndTheField) {
    struct Case {
        // The message is matched as a part of the full error text, so the JSON cases can stop
        // where the parser's own wording begins.
        std::string from, to, message;
    };
    // Paths in the messages count from 0: agents[1] is Truck and standPoints[1] is the truck's
    // point. The [12, 0] polygon has its three points on one line, so it encloses no area and is
    // refused as not simple.
    const Case cases[] = {
        {R"("format": 1)", R"("format": 2)", "Fixture.json: format: must be 1"},
        {R"("kind": "road")", R"("kind": "river")", "Fixture.json: ground[0].kind: unknown area kind \"river\""},
        {R"([[0, 0], [6, 0], [6, 1], [0, 1]])", R"([[0, 0], [6, 0], [12, 0]])", "Fixture.json: ground[0].polygon: must be a simple polygon"},
        {R"([[0, 0], [6, 0], [6, 1], [0, 1]])", R"([[0, 0], [6, "x"], [6, 1], [0, 1]])", "Fixture.json: ground[0].polygon[1][1]: must be a number"},
        {R"("speed": 2)", R"("speed": 0)", "Fixture.json: agents[1].speed: must be above 0, is 0"},
        {R"("areas": ["road"])", R"("areas": [])", "Fixture.json: agents[1].areas: must not be empty"},
        {R"("agent": "Truck")", R"("agent": "Van")", "Fixture.json: objects[0].standPoints[1].agent: names no agent of the map: \"Van\""},
        {R"("kind": "food_station")", R"("kind": "bakery")", "Fixture.json: objects[0].kind: unknown object kind \"bakery\""},
        {R"("size": [2, 1])", R"("size": [2, 0])", "Fixture.json: objects[0].size: must be above 0 on both axes"},
        {R"("height": 1.5,)", "", "Fixture.json: objects[0].height: missing"},
        {R"("clickable": true)", R"("clickable": 1)", "Fixture.json: objects[0].clickable: must be true or false"},
        {R"("facing": 90)", R"("facingg": 90)", "Fixture.json: objects[0].facingg: unknown field"},
        {R"("name": "Truck")", R"("name": "Courier")", "Fixture.json: agents[1].name: \"Courier\" is used twice"},
        {R"("format": 1,)", R"("format": 1,,)", "Fixture.json: (file): is not valid JSON"},
        // A number too large to read once escaped the reader as the parser's own exception.
        {R"("speed": 3)", R"("speed": 3e999)",
         "Fixture.json: (file): is not valid JSON: [json.exception.out_of_range.406] number overflow parsing '3e999'"},
    };
    for (const auto& c : cases) {
        try {
            IsoMapLoader::Parse(Replace(FixtureMap, c.from, c.to), "Fixture.json");
            // Reached when Parse accepts the altered text. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const IsoMapError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(IsoMapTest, ValidationChecksStandPointsAndStartsOnTheMeshForTheirAgent) {
    struct Case {
        std::string from, to, message; // empty message: valid
    };
    // The pavement ends at y = 2 and the snap radius is 0.1. A stand point at y = 2.08 lies 0.08
    // outside and is accepted, one at 2.3 lies 0.3 outside and is not. The point (8.5, 1) is on
    // the mesh, but the gap from x = 6 to x = 8 cuts it off from the courier's start.
    const Case cases[] = {
        {"", "", ""},
        // The truck's stand point on pavement: not on the road.
        {R"([3, 0.5], "agent": "Truck")", R"([3, 1.5], "agent": "Truck")",
         "Fixture.json: objects[0].standPoints[1].position: (3, 1.5) of Station is not within 0.1 of the navigation mesh for Truck (road)"},
        // Just off the pavement's edge, within the snap radius: fine.
        {R"([3, 1.5], "agent": "Courier")", R"([3, 2.08], "agent": "Courier")", ""},
        {R"([3, 1.5], "agent": "Courier")", R"([3, 2.3], "agent": "Courier")",
         "objects[0].standPoints[0].position: (3, 2.3) of Station is not within 0.1"},
        // On the island: on the mesh, but no way there.
        {R"([3, 1.5], "agent": "Courier")", R"([8.5, 1], "agent": "Courier")",
         "objects[0].standPoints[0].position: (8.5, 1) of Station cannot be reached by Courier from its start"},
        {R"("start": [0.5, 0.5])", R"("start": [0.5, 1.5])",
         "Fixture.json: agents[1].start: (0.5, 1.5) of Truck is not within 0.1 of the navigation mesh for its areas (road)"},
        // A footprint that blocks navigation covers the stand point.
        {R"("clickable": true,)", R"("clickable": true, "blocksNavigation": true, "position": [2.5, 1.2],)", "objects[0].standPoints[0].position"},
    };
    for (const auto& c : cases) {
        // An empty search text marks the case that runs the fixture as it stands.
        std::string text = c.from.empty() ? FixtureMap : Replace(FixtureMap, c.from, c.to);
        // The blocking case inserts a new position, so the old one has to go, or the object would
        // hold two "position" keys. With the new position, the 2 by 1 footprint covers the
        // courier's stand point at (3, 1.5).
        if (c.to.find("\"position\": [2.5, 1.2]") != std::string::npos) text = Replace(text, R"("position": [2, 2], )", "");
        // Parsing and building the mesh stay outside the try block: the altered maps are well
        // formed, and an error from either step should fail the test rather than count as the
        // expected one.
        const IsoMap map = IsoMapLoader::Parse(text, "Fixture.json");
        const auto mesh = IsoMapLoader::BuildNavMesh(map);
        if (c.message.empty()) {
            EXPECT_NO_THROW(IsoMapLoader::Validate(map, *mesh)) << c.to;
            // Valid cases end here, since the code below reports a missing error as a failure.
            continue;
        }
        try {
            IsoMapLoader::Validate(map, *mesh);
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const IsoMapError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// A far corner (a typo in a coordinate) once made the mesh build allocate its grid until memory
// ran out; it is now a clear error naming the file.
TEST_F(IsoMapTest, AFloorTooLargeForTheMeshIsAClearError) {
    // At 0.05 units a cell, 240000 units would need 4.8 million cells on one side. The last
    // polygon spans 6e38, more than a float can hold, so the check must also cope with an extent
    // that overflows.
    const std::string cases[] = {"[[8, 0], [240000, 0], [240000, 2], [8, 2]]", "[[8, 0], [1e7, 0], [1e7, 1e7], [8, 1e7]]",
                                 "[[8, -3e38], [9, -3e38], [9, 3e38], [8, 3e38]]"};
    for (const auto& polygon : cases) {
        // Parse accepts these polygons, as they are well formed; the size is judged when the mesh
        // is built.
        const IsoMap map = IsoMapLoader::Parse(Replace(FixtureMap, "[[8, 0], [9, 0], [9, 2], [8, 2]]", polygon), "Fixture.json");
        try {
            IsoMapLoader::BuildNavMesh(map);
            ADD_FAILURE() << "no error for " << polygon;
        } catch (const IsoMapError& e) {
            const std::string message = e.what();
            // Finding the text at position 0 makes this a check of how the message begins, so the
            // file name must come first.
            EXPECT_EQ(message.rfind("Fixture.json: ground: NavMesh.Build: the floor spans ", 0), 0u) << message;
            EXPECT_NE(message.find("cells; at most 4096 cells on a side"), std::string::npos) << message;
        }
    }
    // The edge of what builds: 204 units of 0.05 on a side.
    const IsoMap wide =
        IsoMapLoader::Parse(Replace(FixtureMap, "[[8, 0], [9, 0], [9, 2], [8, 2]]", "[[8, 0], [204, 0], [204, 2], [8, 2]]"), "Fixture.json");
    // 204 / 0.05 is 4080 cells, 16 below the limit of 4096.
    EXPECT_NO_THROW(IsoMapLoader::BuildNavMesh(wide));
}

TEST_F(IsoMapTest, MissingFileIsAClearError) {
    // The inner try block checks the exact text and the outer macro checks the type. If nothing is
    // thrown, the inner check is skipped and the macro reports the failure.
    EXPECT_THROW(
        {
            try {
                IsoMapLoader::Load("/nonexistent/Block99.json");
            } catch (const IsoMapError& e) {
                EXPECT_STREQ(e.what(), "/nonexistent/Block99.json: cannot be read");
                // Passes the error on; without this the macro would see no exception and fail.
                throw;
            }
        },
        IsoMapError);
}

// Picks up maps by listing the folder, so a newly added map is covered without a change here.
TEST_F(IsoMapTest, EveryShippedMapLoadsAndValidates) {
    const std::filesystem::path folder = std::filesystem::path(QUARVEL_ASSETS_DIR) / "Maps";
    int maps = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Other files may lie beside the maps. Subfolders are not searched.
        if (entry.path().extension() != ".json") continue;
        ++maps;
        EXPECT_NO_THROW(IsoMapLoader::LoadWithNavigation(entry.path())) << entry.path();
    }
    // Without this, a folder with no maps would pass, because the loop would have nothing to
    // check.
    EXPECT_GE(maps, 1);
}

// Pins the number of places of each kind and who can serve them, so a change to Block01.json that
// adds or removes a station has to be matched here.
TEST_F(IsoMapTest, FirstBlockHoldsTheLevelsPlaces) {
    const auto loaded = IsoMapLoader::LoadWithNavigation(std::filesystem::path(QUARVEL_ASSETS_DIR) / "Maps" / "Block01.json");
    const IsoMap& map = loaded.Map;
    EXPECT_EQ(map.ObjectsOfKind("food_station").size(), 3u);
    EXPECT_EQ(map.ObjectsOfKind("cargo_station").size(), 1u);
    EXPECT_EQ(map.ObjectsOfKind("garbage_station").size(), 1u);
    EXPECT_EQ(map.ObjectsOfKind("order_place").size(), 4u);
    ASSERT_NE(map.FindAgent("Courier"), nullptr);
    ASSERT_NE(map.FindAgent("Truck"), nullptr);
    // The truck serves every food station from the road; the courier reaches every place it works at.
    for (const auto* station : map.ObjectsOfKind("food_station")) {
        EXPECT_FALSE(station->StandPointsFor("Truck").empty()) << station->Name;
        EXPECT_FALSE(station->StandPointsFor("Courier").empty()) << station->Name;
    }
    EXPECT_FALSE(map.ObjectsOfKind("cargo_station")[0]->StandPointsFor("Truck").empty());

    // The truck keeps to the road: it cannot stand on the courier's pavement.
    const auto* truck = map.FindAgent("Truck");
    const auto courierStand = map.FindObject("FoodStation1")->StandPointsFor("Courier")[0];
    // Searches around the courier's stand point with the truck's area mask. It must find nothing
    // within the snap radius, which shows that the mask restricts the search and that the point is
    // not too close to the road.
    EXPECT_FALSE(loaded.NavMesh->SamplePosition(Nav::IsoToWorld(courierStand), IsoMapLoader::SnapRadius, truck->AreaMask));
    EXPECT_EQ(loaded.NavMesh->AreaAt(Nav::IsoToWorld(map.FindAgent("Courier")->Start), 0.1f), Nav::AreaKind::Pavement);
}

TEST_F(IsoMapTest, CourierWalksTheFirstBlockOverFixedFrames) {
    const auto loaded = IsoMapLoader::LoadWithNavigation(std::filesystem::path(QUARVEL_ASSETS_DIR) / "Maps" / "Block01.json");
    // The agent is never handed a mesh, so the loaded one must be made active before Warp and
    // SetDestination.
    Nav::NavMesh::SetActive(loaded.NavMesh);
    const auto* def = loaded.Map.FindAgent("Courier");
    auto agent = GameObject::Create("Courier")->AddComponent<Nav::NavAgent>();
    agent->SetSpeed(def->Speed);
    agent->SetAreaMask(def->AreaMask);
    // The agent has to stand on the mesh at its start before a path can be asked for; the checks
    // stop the test here if it cannot.
    ASSERT_TRUE(agent->Warp(Nav::IsoToWorld(def->Start)));
    const Vector2 target = loaded.Map.FindObject("OrderPlace3")->StandPointsFor("Courier")[0];
    ASSERT_TRUE(agent->SetDestination(Nav::IsoToWorld(target)));
    // A path that stops short of the target would have a different status, and the frame count
    // below would then mean nothing.
    ASSERT_EQ(agent->PathStatus(), Nav::NavPathStatus::Complete);
    const float seconds = agent->Path().Length() / def->Speed;
    // Allows the travel time at 60 frames a second, rounded up, plus 2 spare frames. A path of 12
    // units at speed 3 takes 4 s, so 240 + 2 = 242 frames.
    Application::Instance().RunFrames(static_cast<int>(std::ceil(seconds * 60.0f)) + 2);
    EXPECT_TRUE(agent->ReachedDestination());
    // The agent moves in world space while the map uses iso coordinates, so the position is
    // converted back before the distance is measured.
    EXPECT_LT(Vector2::Distance(Nav::WorldToIso(agent->Position()), target), 0.1f);
}

TEST_F(IsoMapTest, MapObjectsBecomeClickableSceneObjects) {
    const IsoMap map = IsoMapLoader::Parse(FixtureMap, "Fixture.json");
    auto root = GameObject::Create("Map");
    // The world goes on the root before the map is instantiated beneath it; the test later reads
    // the draw items and sends the tap through it.
    auto world = root->AddComponent<IsoWorld>();
    IsoMapScene::Instantiate(map, *root);
    auto station = root->Find("Station");
    ASSERT_NE(station, nullptr);
    auto object = station->GetComponent<IsoObject>();
    // The map's flat position [2, 2] gains z = 0, and its height of 1.5 becomes the third part of
    // the size.
    EXPECT_EQ(object->Position(), Vector3(2, 2, 0));
    EXPECT_EQ(object->Size(), Vector3(2, 1, 1.5f));
    ASSERT_EQ(world->DrawItems().size(), 1u);
    EXPECT_EQ(world->DrawItems()[0].Sprite, "Stations/Food");

    int clicks = 0;
    // Captures the counter by reference, so the tap must be handled while this test is still
    // running.
    station->GetComponent<IsoClickable>()->Clicked.Add(Signal<>::Callback::FromCallable([&] { ++clicks; }));
    // Taps the point where the object appears on screen, so the result depends on the world
    // finding the object there and passing the click on to its clickable.
    EXPECT_TRUE(world->HandleWorldTap(*object->ScreenCenter()));
    EXPECT_EQ(clicks, 1);
}
