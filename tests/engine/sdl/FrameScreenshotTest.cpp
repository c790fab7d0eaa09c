/*
 * Draws whole frames without a display and checks the PNG files that come out. The first test
 * builds a map and a panel in this process, collects the draw list, renders it offscreen and reads
 * the saved picture back to look for known colours. The second starts the real program through the
 * shell and checks only its exit status, picture size and printed text. Everything here is built
 * only when SDL is available.
 */
#ifdef QUARVEL_HAVE_SDL

#include "engine/FrameDrawList.h"
#include "engine/iso/IsoMapLoader.h"
#include "engine/iso/IsoMapScene.h"
#include "engine/iso/IsoWorld.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/sdl/SdlVideo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <SDL_image.h>

#include <cstdlib>
#include <fstream>
#include <set>

using namespace Engine;

namespace {

class FrameScreenshotTest : public QuarvelTest::TestWorld {
protected:
    static constexpr int Width = 540;
    static constexpr int Height = 960;

    // The shipped first map under an isometric world, and a window-like panel over it.
    void BuildScene() {
        auto mapObject = GameObject::Create("Map");
        auto world = mapObject->AddComponent<Iso::IsoWorld>();
        // Puts the map's origin at the middle of the width, 540 / 2 = 270.
        world->Projection.Origin = {Width / 2.0f, 120.0f};
        world->Projection.TileSize = {20.0f, 10.0f};
        world->Projection.HeightScale = 10.0f;
        // The folder is fixed when the test is built, so the map is found whatever the working
        // directory is.
        const auto map = Iso::IsoMapLoader::Load(std::filesystem::path(QUARVEL_ASSETS_DIR) / "Maps" / "Block01.json");
        Iso::IsoMapScene::Instantiate(map, *mapObject);

        auto canvas = GameObject::Create("Canvas");
        canvas->AddComponent<UI::Canvas>();
        auto panel = GameObject::Create("Panel", canvas.get());
        auto panelRect = UI::RectTransform::Of(*panel);
        panelRect->SetAnchoredPosition({0, 250});
        panelRect->SetSizeDelta({400, 200});
        panel->AddComponent<UI::Image>()->SetSprite("UI/Panel");
        auto title = GameObject::Create("Title", panel.get());
        UI::RectTransform::Of(*title)->SetSizeDelta({380, 80});
        auto text = title->AddComponent<UI::Text>();
        text->SetText("Level 1-1-001");
        text->SetFontSize(36);
        text->SetColor(Color::Black());
        text->SetAlignment(UI::TextAnchor::MiddleCenter);
    }
};

TEST_F(FrameScreenshotTest, AMapAndAWindowRenderIntoAPngWithoutADisplay) {
    Sdl::SdlVideo video;
    std::string error;
    ASSERT_TRUE(video.Open({"test", Width, Height, true}, error)) << error;
    UI::Screen::SetSize(Width, Height);
    std::shared_ptr<Sdl::SdlText> text;
    // A machine may have no usable font. The pointer then stays null, the measurer is not
    // replaced, and the renderer has to draw the rest of the frame without it.
    if (const auto font = Sdl::FindUiFont()) text = std::make_shared<Sdl::SdlText>(*font);
    if (text) UI::TextMeasurer::Set(std::make_shared<Sdl::SdlTextMeasurer>(text));
    // The scene is built after the screen size and text measurer are set, as the layout in the
    // following frames depends on both.
    BuildScene();
    Frames(2);

    Sdl::SdlRenderer renderer(video.Renderer(), text);
    const DrawList list = CollectFrameDrawList();
    renderer.Draw(list);
    QuarvelTest::TempDir folder;
    const auto file = folder.Path() / "frame.png";
    ASSERT_TRUE(video.SaveScreenshot(file, error)) << error;
    // The measurer is global, so it is put back before the checks; otherwise it would hold on to
    // the font object after this test.
    UI::TextMeasurer::Set(nullptr);

    // Ground first, then the map's sprites, then the panel and its text.
    ASSERT_FALSE(list.Commands.empty());
    // rfind with position 0 tests for a prefix: it gives 0 only if the name starts with "Ground/".
    EXPECT_EQ(list.Commands.front().SpriteName.rfind("Ground/", 0), 0u);
    // The text command is in the list even when no font was found, so this holds on such machines
    // too.
    EXPECT_EQ(list.Commands.back().Type, DrawCommand::Kind::Text);

    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_EQ(rgba->w, Width);
    EXPECT_EQ(rgba->h, Height);
    std::set<Uint32> colours;
    // Looks for one pixel of exactly this colour at full opacity. Blended edges do not match, but
    // a single untouched pixel is enough, so the check does not depend on where a shape lies.
    auto has = [&](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        const Uint32 wanted = SDL_MapRGBA(rgba->format, r, g, b, 255);
        for (int y = 0; y < rgba->h; ++y) {
            // Rows are stepped by pitch, in bytes, because a surface may pad its rows beyond the
            // width.
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch);
            for (int x = 0; x < rgba->w; ++x) {
                if (row[x] == wanted) return true;
            }
        }
        return false;
    };
    // Every third pixel both ways gives 180 x 320 = 57600 samples, plenty to tell a drawn scene
    // from a blank or nearly blank one.
    for (int y = 0; y < rgba->h; y += 3) {
        for (int x = 0; x < rgba->w; x += 3) {
            colours.insert(*reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4));
        }
    }
    EXPECT_GT(colours.size(), 8u);
    EXPECT_TRUE(has(0x5b, 0x60, 0x68)) << "the road";
    EXPECT_TRUE(has(0xf4, 0xef, 0xe4)) << "the panel";
    EXPECT_TRUE(has(0xf0, 0x8a, 0x24)) << "a food station";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    // Set this variable to a file path to keep a copy of the picture for viewing; a file already
    // there is replaced.
    if (const char* keep = std::getenv("QUARVEL_KEEP_SCREENSHOT"))
        std::filesystem::copy_file(file, keep, std::filesystem::copy_options::overwrite_existing);
}

TEST(QuarvelScreenshot, TheGameWritesAFrameAsPngWithoutADisplay) {
    QuarvelTest::TempDir folder;
    const auto png = folder.Path() / "shot.png";
    // The data folder lies in the test's own directory, so a run leaves the player's data alone.
    // Errors are sent to the same file as normal output, and the last check prints that file if it
    // fails.
    const std::string command = std::string(QUARVEL_BINARY) + " --headless --accept-consent --data-dir '" + (folder.Path() / "data").string() +
                                "' --screenshot '" + png.string() + "' --frames 3 > '" + (folder.Path() / "out.txt").string() + "' 2>&1";
    // Zero means the shell ran and the program ended with status 0; the output file is not shown
    // when this check fails.
    ASSERT_EQ(std::system(command.c_str()), 0);
    SDL_Surface* loaded = IMG_Load(png.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 540);
    EXPECT_EQ(loaded->h, 960);
    SDL_FreeSurface(loaded);
    std::ifstream out(folder.Path() / "out.txt");
    const std::string printed((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
    EXPECT_NE(printed.find("wrote frame 3"), std::string::npos) << printed;
}

} // namespace

#endif
