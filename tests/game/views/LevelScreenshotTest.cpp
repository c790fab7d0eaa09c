/*
 * Plays a short piece of a level, draws one frame with the SDL renderer, saves it as a PNG and
 * checks the result twice. First the draw list must name the expected sprites; then the saved
 * picture is loaded again and the pixel at the centre of some sprites is compared with a known
 * colour. Both checks use the same list that was drawn, so the positions match the picture. All of
 * it is compiled only where SDL is available.
 */
#ifdef QUARVEL_HAVE_SDL

#include "game/views/ClientsWorld.h"

#include "core/config/defs/DefsHolder.h"
#include "core/config/defs/LevelsDefs.h"
#include "engine/FrameDrawList.h"
#include "engine/GameObject.h"
#include "engine/iso/IsoObject.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/sdl/SdlVideo.h"
#include "engine/ui/Screen.h"
#include "events/LevelEvents.h"
#include "game/clients/ClientOrderPlace.h"
#include "game/clients/ClientsController.h"
#include "game/clients/CustomerOrderController.h"
#include "game/clients/MapClient.h"
#include "game/clients/MapClientView.h"
#include "game/couriers/FoodCourier.h"
#include "game/level/LevelScoreController.h"
#include "game/orders/OrdersController.h"
#include "game/stations/FoodStation.h"
#include "game/stations/StationsController.h"
#include "game/views/LevelViewsBuilder.h"
#include "scenes/LevelMapView.h"

#include <SDL_image.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace QuarvelTest {
namespace {

using EventManager = Ostrel::Events::EventManager;
namespace Events = Quarvel::Events;

// A level in progress drawn by the desktop's renderer without a display: the block with a soda
// and a hot-dog stand, three clients (calling, waiting for food, angry), the courier on the
// road with a soda in its bag, and the goals at the top.
class LevelScreenshotTest : public ClientsWorld {
protected:
    static constexpr int Width = 540;
    static constexpr int Height = 960;

    // The stations controller takes its definitions from the real assets and exists before the
    // test adds any FoodStation to the map.
    void SetUp() override {
        ClientsWorld::SetUp();
        stations = std::make_unique<Game::StationsController>(Quarvel::Core::DefsHolder::CreateFromAssets()->StationsDefs);
    }
    void TearDown() override {
        stations->Reset();
        ClientsWorld::TearDown();
    }

    // Inactive objects are searched too. A name that is not on the map gives null, and Station and
    // Client use the result directly, so they need names that the map really has.
    std::shared_ptr<Engine::GameObject> MapObject(const std::string& name) const {
        for (const auto& iso : map->GetComponentsInChildren<Engine::Iso::IsoObject>(true))
            if (iso->GetGameObject()->Name() == name) return iso->GetGameObject()->SharedFromThis();
        return nullptr;
    }
    void Station(const std::string& name, FoodType food) {
        auto station = MapObject(name)->AddComponent<Game::FoodStation>();
        station->foodType = food;
    }
    std::shared_ptr<Game::MapClientView> Client(const std::string& placeName, const std::string& clientId, std::vector<FoodType> foods,
                                                bool answered) {
        return Visit(placeName, clientId, std::move(foods), answered, MapObject(placeName).get());
    }

    std::shared_ptr<Engine::GameObject> map;
    std::unique_ptr<Game::StationsController> stations;
};

TEST_F(LevelScreenshotTest, ALevelInProgressShowsStationsClientsTheCourierAndTheGoals) {
    Engine::Sdl::SdlVideo video;
    std::string error;
    ASSERT_TRUE(video.Open({"test", Width, Height, true}, error)) << error;
    Engine::UI::Screen::SetSize(Width, Height);
    std::shared_ptr<Engine::Sdl::SdlText> text;
    // A font is optional: without one, text stays null and no measurer is set. The checks below
    // look at sprites and colours, not at texts, so they hold either way.
    if (const auto font = Engine::Sdl::FindUiFont()) text = std::make_shared<Engine::Sdl::SdlText>(*font);
    if (text) Engine::UI::TextMeasurer::Set(std::make_shared<Engine::Sdl::SdlTextMeasurer>(text));

    map = Engine::GameObject::Create("Map");
    map->AddComponent<Quarvel::Scenes::LevelMapView>();
    Station("FoodStation1", FoodType::SODA);
    Station("FoodStation2", FoodType::HOTDOG);
    auto courierObject = Engine::GameObject::Create("Courier", map.get());
    auto courierIso = courierObject->AddComponent<Engine::Iso::IsoObject>();
    courierIso->SetPosition({5.7F, 5.7F, 0.0F});
    courierIso->SetSize({0.6F, 0.6F, 1.0F});
    auto courier = courierObject->AddComponent<Game::FoodCourier>();
    // Build runs once the stations and the courier are on the map. The clients arrive later, and
    // their looks are expected in the picture all the same.
    Game::LevelViewsBuilder::Build(*map);
    Frames(1);

    // The emoji goal is left unset, which is why its icon must be missing from the draw list
    // further down.
    Quarvel::Configs::GoalConfigData goals;
    goals.GoldScore = 100;
    goals.LikesCount = 4;
    Defs::LevelInfo level;
    level.Goals = Defs::GoalInfo(goals);
    EventManager::Fire(Events::Level_WillStart(&level));
    auto calling = Client("OrderPlace1", "client_01", {FoodType::SODA}, false);
    auto waiting = Client("OrderPlace2", "client_02", {FoodType::SODA, FoodType::HOTDOG}, true);
    auto angry = Client("OrderPlace3", "client_03", {FoodType::FRIES}, true);
    App().RunSeconds(1.2);
    // The timer types are forced by hand, so the waiting and angry moods appear without running
    // the clients' real patience down.
    waiting->Client()->SetTimerType(Game::TimerType::MEDIUM);
    angry->Client()->SetTimerType(Game::TimerType::SLOW);
    EventManager::Fire(Events::LevelScoreChange(40));
    EventManager::Fire(Events::CallsLeftCountChange(7));
    // An assertion rather than an expectation, since the next line indexes into the slots.
    ASSERT_EQ(courier->bag->slots.size(), 3U);
    // Only the slot's look is set; no item enters the bag itself.
    courier->bag->slots[0]->Show(FoodType::SODA);
    // Gives the moods, the counters and the bag slot time to settle before the frame is collected.
    App().RunSeconds(1.5);

    Engine::Sdl::SdlRenderer renderer(video.Renderer(), text);
    const Engine::DrawList list = Engine::CollectFrameDrawList();
    renderer.Draw(list);
    const auto folder = std::filesystem::path(QUARVEL_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    const auto file = folder / "level.png";
    ASSERT_TRUE(video.SaveScreenshot(file, error)) << error;
    // The measurer is shared by the whole program. It is taken out here so that later tests do not
    // measure with this test's text object.
    Engine::UI::TextMeasurer::Set(nullptr);

    // Each look by its colour, where the scene puts it.
    const auto shows = [&](const std::string& sprite) {
        return std::any_of(list.Commands.begin(), list.Commands.end(), [&](const Engine::DrawCommand& c) { return c.SpriteName == sprite; });
    };
    for (const char* sprite : {"Foods/Soda", "Foods/HotDog", "Couriers/Courier", "Clients/client_01", "Clients/BubbleCall", "Clients/BubblePlate",
                               "Clients/MoodWaiting", "Clients/MoodAngry", "Hud/GoalScore", "Hud/GoalLikes", "Couriers/BagSlot"})
        EXPECT_TRUE(shows(sprite)) << sprite;
    EXPECT_FALSE(shows("Hud/GoalEmoji")) << "a goal the level does not have";

    // The pixels are read from the saved file, so the check covers the screenshot as well as the
    // drawing.
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr);
    // The conversion guarantees four bytes for each pixel, which the lambda below relies on when
    // it reads a row as Uint32 values.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    const auto pixel = [&](int x, int y) {
        Uint8 r, g, b, a;
        // The pitch is in bytes and may be larger than the row's pixels, so the row is found with
        // a byte pointer first and only then cast.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch);
        SDL_GetRGBA(row[x], rgba->format, &r, &g, &b, &a);
        return std::array<int, 3>{r, g, b};
    };
    // The centre of the first command of a sprite, in the image's rows (top down).
    const auto centreOf = [&](const std::string& sprite) {
        for (const auto& c : list.Commands) {
            if (c.SpriteName != sprite) continue;
            float x = 0, y = 0;
            for (const auto& corner : c.Corners) {
                x += corner.x / 4;
                y += corner.y / 4;
            }
            // The draw list counts y from the bottom and the image from the top: with a height of
            // 960, y = 0 becomes row 959 and y = 959 becomes row 0.
            return std::pair<int, int>{static_cast<int>(x), Height - 1 - static_cast<int>(y)};
        }
        // A sprite that was not drawn gives -1, which the loop below catches before it reads a
        // pixel.
        return std::pair<int, int>{-1, -1};
    };
    // Each channel may differ by up to 23: a wanted 0x2f, which is 47, accepts 24 to 70.
    const auto near = [](std::array<int, 3> got, std::array<int, 3> want) {
        return std::abs(got[0] - want[0]) < 24 && std::abs(got[1] - want[1]) < 24 && std::abs(got[2] - want[2]) < 24;
    };
    const struct {
        const char* sprite;
        std::array<int, 3> colour;
    } looks[] = {{"Foods/Soda", {0x2f, 0x9b, 0xe0}},        {"Foods/HotDog", {0xc4, 0x51, 0x2b}},        {"Couriers/Courier", {0xd6, 0x28, 0x28}},
                 {"Clients/MoodAngry", {0xe5, 0x39, 0x35}}, {"Clients/MoodWaiting", {0xf2, 0xc5, 0x31}}, {"Hud/GoalScore", {0xf7, 0xc9, 0x48}}};
    // The pixel shows whatever was drawn last at that point, so a sprite fails here if something
    // else covers its centre, even though it is in the draw list. The bounds are asserted first
    // because the pixel lambda does not check them.
    for (const auto& look : looks) {
        const auto [x, y] = centreOf(look.sprite);
        ASSERT_GE(x, 0) << look.sprite;
        ASSERT_TRUE(x < Width && y >= 0 && y < Height) << look.sprite << " off the screen";
        const auto got = pixel(x, y);
        EXPECT_TRUE(near(got, look.colour)) << look.sprite << " at " << x << "," << y << " is " << got[0] << "," << got[1] << "," << got[2];
    }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
}

} // namespace
} // namespace QuarvelTest

#endif
