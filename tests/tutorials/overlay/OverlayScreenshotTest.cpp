// A first guided step drawn headless: the dimmed screen, the cut-out around a food station, the
// hand and the talker's bubble.
#ifdef QUARVEL_HAVE_SDL

#include "OverlayTestSupport.h"
#include "ScreenshotPixels.h"

#include "engine/FrameDrawList.h"
#include "engine/iso/IsoMapLoader.h"
#include "engine/iso/IsoMapScene.h"
#include "engine/iso/IsoObject.h"
#include "engine/iso/IsoWorld.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/sdl/SdlVideo.h"
#include "support/TempDir.h"
#include "tutorials/overlay/TalkerHandlers.h"
#include "tutorials/overlay/TutorAddHoleHandlers.h"
#include "tutorials/overlay/TutorScreenHandlers.h"

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

using namespace Engine;
using namespace Quarvel::Tutorials;
using OverlayTest::Pixel;
using OverlayTest::Rgb;

namespace {

class OverlayScreenshotTest : public QuarvelTest::TestWorld {
protected:
    static constexpr int Width = 540;
    static constexpr int Height = 960;
};

TEST_F(OverlayScreenshotTest, AFirstStepDimsTheScreenCutsOutItsTargetAndShowsTheHandAndTheBubble) {
    Sdl::SdlVideo video;
    std::string error;
    ASSERT_TRUE(video.Open({"test", Width, Height, true}, error)) << error;
    UI::Screen::SetSize(Width, Height);
    std::shared_ptr<Sdl::SdlText> text;
    // Without a usable font, text stays null and the renderer gets that null. The checks below
    // look for colours, never for letters.
    if (const auto font = Sdl::FindUiFont()) text = std::make_shared<Sdl::SdlText>(*font);
    if (text) UI::TextMeasurer::Set(std::make_shared<Sdl::SdlTextMeasurer>(text));
    auto& localization = LocalizationManager::Instance();
    localization.LoadAll();
    // A language of the test's own, added before it is made current below. Its first term has to
    // match the one given to the talker.
    localization.AddLanguageJson(R"({"language": "Shot", "code": "en", "terms": {
        "Shot/FirstOrder": "A client is calling! Tap the soda station to make the first drink.",
        "Tutorials/TapToContinue": "Tap to continue"}})",
                                 "screenshot");
    localization.SetCurrentLanguage("Shot");

    auto mapObject = GameObject::Create("Map");
    auto world = mapObject->AddComponent<Iso::IsoWorld>();
    world->Projection.Origin = {Width / 2.0f, 120.0f};
    world->Projection.TileSize = {20.0f, 10.0f};
    world->Projection.HeightScale = 10.0f;
    Iso::IsoMapScene::Instantiate(Iso::IsoMapLoader::Load(std::filesystem::path(QUARVEL_ASSETS_DIR) / "Maps" / "Block01.json"), *mapObject);
    auto screen = TutorialScreen::Create();
    ASSERT_NE(screen, nullptr);
    Frames(1);

    auto station = mapObject->Find("FoodStation1");
    ASSERT_NE(station, nullptr);
    auto steps = GameObject::Create("FirstOrder");
    auto dim = steps->AddComponent<TutorShowScreen>();
    auto block = steps->AddComponent<TutorBlockRaycasts>();
    auto hole = steps->AddComponent<TutorAddHoleOnIsoObject>();
    hole->isoObject = station->GetComponent<Iso::IsoObject>();
    hole->holeSize = {110, 110};
    hole->finger = screen->finger;
    hole->fingerOffs = {8, -8, 0};
    auto talker = steps->AddComponent<TutorShowTalker>();
    talker->term = "Shot/FirstOrder";
    talker->portrait = Talker::Portrait::Vuzi;
    talker->anchor = Talker::Anchor::Top;
    talker->anchoredPosition = {0, -120};
    // The order matters: a hole turns its stencil mask on only if the screen is already dimmed
    // when the hole starts, so the dimming handler has to come before it. The other way round
    // there would be no cut-out to compare.
    for (AOverlayStepHandler* handler : std::initializer_list<AOverlayStepHandler*>{dim.get(), block.get(), hole.get(), talker.get()}) {
        handler->BeforeStepStart();
    }
    // The dimming and the bubble come in over time. Sixty frames let them finish, as a shot of an
    // earlier frame would catch the screen half dimmed and the bubble still small.
    Frames(60);

    Sdl::SdlRenderer renderer(video.Renderer(), text);
    renderer.Draw(CollectFrameDrawList());
    QuarvelTest::TempDir folder;
    const auto file = folder.Path() / "first_step.png";
    ASSERT_TRUE(video.SaveScreenshot(file, error)) << error;
    // The measurer sits in a global slot and would otherwise go on measuring text for tests that
    // run later in the same process.
    UI::TextMeasurer::Set(nullptr);
    // The folder is temporary, so a copy goes to the path named by the variable when it is set.
    // Overwriting lets one path serve repeated runs; without that option copy_file throws on an
    // existing file.
    if (const char* keep = std::getenv("QUARVEL_KEEP_SCREENSHOT"))
        std::filesystem::copy_file(file, keep, std::filesystem::copy_options::overwrite_existing);

    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr);
    // Pixel steps four bytes per pixel, whatever the PNG was loaded as, so both pictures are
    // converted to RGBA32 before they are read.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    const auto centre = world->Projection.ToScreen(hole->isoObject.lock()->Center());
    // Called on the spot. It draws and saves a second picture, shows the overlay again and hands
    // over a surface that the test frees at the end.
    const auto undimmed = [&] {
        // The map under the hole without the overlay: the same pixel with the overlay hidden.
        screen->GetGameObject()->SetActive(false);
        renderer.Draw(CollectFrameDrawList());
        std::string ignored;
        const auto plain = folder.Path() / "plain.png";
        video.SaveScreenshot(plain, ignored);
        screen->GetGameObject()->SetActive(true);
        SDL_Surface* p = IMG_Load(plain.c_str());
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(p, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(p);
        return converted;
    }();
    ASSERT_NE(undimmed, nullptr);

    // Inside the cut-out the map shows as it is; outside it, it is darker.
    const int cx = static_cast<int>(centre.x), cy = static_cast<int>(centre.y);
    EXPECT_EQ(Pixel(rgba, cx, cy + 12), Pixel(undimmed, cx, cy + 12)) << "inside the hole";
    Uint8 r, g, b, r0, g0, b0;
    Rgb(rgba, Pixel(rgba, 40, 300), r, g, b);
    Rgb(undimmed, Pixel(undimmed, 40, 300), r0, g0, b0);
    // The dimming is black at 0.6 opacity, which leaves about 0.4 of the light: a sum of 500 drops
    // to about 200, under the limit of 300. The probed map pixel must not be black, since 0 < 0
    // would fail.
    EXPECT_LT(r + g + b, (r0 + g0 + b0) * 0.6) << "dimmed outside";
    // The bubble is white near the top, where the talker hangs.
    bool white = false;
    for (int x = 150; x < 500 && !white; x += 2) {
        for (int y = Height - 300; y < Height - 120 && !white; y += 2) white = Pixel(rgba, x, y) == SDL_MapRGBA(rgba->format, 255, 255, 255, 255);
    }
    EXPECT_TRUE(white) << "the talker's bubble";
    // The hand's skin colour next to the hole.
    bool hand = false;
    // The search box hangs on the hole's centre, from 90 pixels below it to 9 above. It steps
    // pixel by pixel because blended edge pixels do not match the exact skin colour.
    for (int x = cx - 10; x < cx + 80 && !hand; ++x) {
        for (int y = cy - 90; y < cy + 10 && !hand; ++y) hand = Pixel(rgba, x, y) == SDL_MapRGBA(rgba->format, 0xff, 0xd9, 0xb8, 255);
    }
    EXPECT_TRUE(hand) << "the hand";
    SDL_FreeSurface(undimmed);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
}

} // namespace

#endif
