// The shipped first-level tutorial's first step, reached from a fresh save through the real
// scenes and drawn headless: the dimmed level, the cut-out around the first order place, the
// hand and the talker's bubble.
#ifdef QUARVEL_HAVE_SDL

#include "ScreenshotPixels.h"

#include "engine/Application.h"
#include "engine/FrameDrawList.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/sdl/SdlVideo.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextMeasurer.h"
#include "game/autoplay/Autoplayer.h"
#include "scenes/Scenes.h"
#include "services/gdpr/GDPR.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"
#include "tutorials/TutorialsController.h"
#include "tutorials/overlay/TutorFingerView.h"
#include "tutorials/overlay/TutorHoleView.h"
#include "tutorials/overlay/TutorialScreen.h"
#include "tutorials/overlay/TutorialTapQuery.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace Engine;
using namespace Quarvel::Tutorials;
using OverlayTest::Pixel;

namespace {

class FirstLevelScreenshotTest : public QuarvelTest::TestWorld {
protected:
    static constexpr int Width = 540;
    static constexpr int Height = 960;

    void SetUp() override {
        TestWorld::SetUp();
        App().DataPath = Data.Path();
        Engine::Random::Seed(1);
        com::brasmo::gdpr::GDPR::Instance().AcceptPolicy();
    }

    static int Brightness(SDL_Surface* s, int x, int yFromBottom) {
        Uint8 r, g, b;
        OverlayTest::Rgb(s, Pixel(s, x, yFromBottom), r, g, b);
        return r + g + b;
    }
    static SDL_Surface* Shot(Sdl::SdlVideo& video, Sdl::SdlRenderer& renderer, const std::filesystem::path& file) {
        renderer.Draw(CollectFrameDrawList());
        std::string error;
        if (!video.SaveScreenshot(file, error)) return nullptr;
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (!loaded) return nullptr;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        return rgba;
    }

    QuarvelTest::TempDir Data;
};

TEST_F(FirstLevelScreenshotTest, TheFirstStepOfTheShippedTutorialDimsCutsOutPointsAndTalks) {
    Sdl::SdlVideo video;
    std::string error;
    ASSERT_TRUE(video.Open({"test", Width, Height, true}, error)) << error;
    UI::Screen::SetSize(Width, Height);
    std::shared_ptr<Sdl::SdlText> text;
    if (const auto font = Sdl::FindUiFont()) text = std::make_shared<Sdl::SdlText>(*font);
    if (text) UI::TextMeasurer::Set(std::make_shared<Sdl::SdlTextMeasurer>(text));

    // The start menu's play button and the level's first windows, tapped as a player would,
    // up to the first step that waits for a tap on the overlay.
    auto player = Quarvel::Game::Autoplayer::Create(1);
    Quarvel::Scenes::RegisterScenes();
    App().Scenes().LoadSceneNow(Quarvel::Scenes::StartupSceneIndex);
    for (int i = 0; i < 60 * 60 && !TutorialTapQuery::ScreenTapPoint(); ++i) Frames(1);
    ASSERT_TRUE(TutorialTapQuery::ScreenTapPoint()) << "the first step never waited for a tap";
    ASSERT_NE(TutorialsController::Instance(), nullptr);
    ASSERT_EQ(TutorialsController::Instance()->CurTutorId, TutorId::FirstLevel);
    player->SetEnabled(false); // it would tap the step away
    App().RunSeconds(1.0);     // the fades, the pulse and the talker's appearance
    auto screen = TutorialScreen::Find();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->ShownHolesCount(), 1);
    ASSERT_FALSE(screen->holes.empty());
    const auto centre = UI::RectTransform::Of(*screen->holes[0]->GetGameObject())->WorldCenter();
    const auto hand = UI::RectTransform::Of(*screen->finger->GetGameObject())->WorldCenter();

    Sdl::SdlRenderer renderer(video.Renderer(), text);
    QuarvelTest::TempDir folder;
    const auto file = folder.Path() / "first_level_step.png";
    SDL_Surface* shot = Shot(video, renderer, file);
    ASSERT_NE(shot, nullptr);
    if (const char* keep = std::getenv("QUARVEL_KEEP_SCREENSHOT"))
        std::filesystem::copy_file(file, keep, std::filesystem::copy_options::overwrite_existing);
    screen->GetGameObject()->SetActive(false);
    SDL_Surface* plain = Shot(video, renderer, folder.Path() / "plain.png");
    screen->GetGameObject()->SetActive(true);
    UI::TextMeasurer::Set(nullptr);
    ASSERT_NE(plain, nullptr);

    const int cx = static_cast<int>(centre.x), cy = static_cast<int>(centre.y);
    ASSERT_TRUE(cx > 0 && cx < Width && cy > 0 && cy < Height) << cx << "," << cy;
    // The cut-out shows the level as it is; well outside it the level is darker.
    EXPECT_EQ(Pixel(shot, cx + 30, cy), Pixel(plain, cx + 30, cy)) << "inside the hole";
    const int far = cx > Width / 2 ? 30 : Width - 30;
    EXPECT_LT(Brightness(shot, far, cy), Brightness(plain, far, cy) * 0.6) << "dimmed outside";
    // The hand's skin colour around where the hand is placed.
    bool skin = false;
    const Uint32 skinColour = SDL_MapRGBA(shot->format, 0xff, 0xd9, 0xb8, 255);
    for (int x = static_cast<int>(hand.x) - 60; x < hand.x + 100 && !skin; ++x) {
        for (int y = static_cast<int>(hand.y) - 160; y < hand.y + 60 && !skin; ++y) {
            if (x >= 0 && x < Width && y >= 0 && y < Height) skin = Pixel(shot, x, y) == skinColour;
        }
    }
    EXPECT_TRUE(skin) << "the hand";
    // The bubble: white that the plain level lacks.
    int white = 0;
    const Uint32 whiteColour = SDL_MapRGBA(shot->format, 255, 255, 255, 255);
    for (int x = 0; x < Width; x += 3) {
        for (int y = 0; y < Height; y += 3) white += Pixel(shot, x, y) == whiteColour && Pixel(plain, x, y) != whiteColour;
    }
    EXPECT_GT(white, 500) << "the talker's bubble";
    SDL_FreeSurface(plain);
    SDL_FreeSurface(shot);
}

} // namespace

#endif
